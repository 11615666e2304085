/*
 * Finds the controls a finger could hit by asking the event system what lies at the middle of each
 * one. A control counts if the front hit there belongs to it, so whatever covers it also takes it
 * off the list. Nothing is remembered between calls.
 */
#include "controls.h"

#include <algorithm>

#include "engine/base/profile.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/rect/screen_points.h"

namespace vantro {
namespace {

// The middle goes from the object's own space to the world and then through its canvas's camera to
// the screen. The object must have a `RectTransform`.
Vector2 MiddleOf(const GameObject& object) {
    const auto& rect = object.RequireComponent<RectTransform>();
    return WorldToScreenPoint(rect.TransformPoint({rect.GetRect().Center(), 0}), Canvas::Of(object)->EventCamera());
}

const Selectable* ControlAt(Vector2 point) {
    const Screen& screen = Service<Screen>();
    if (!Rect(0, 0, screen.width, screen.height).Contains(point)) return nullptr;
    const std::vector<RaycastResult> hits = Service<EventSystem>().RaycastAll(point);
    // Only the front hit counts. The search goes up through the parents, so a label on a button
    // stands for the button, while a plain picture in front gives null.
    return hits.empty() ? nullptr : hits.front().gameObject->GetComponentInParent<Selectable>();
}

}  // namespace

bool Control::IsWayBack() const {
    constexpr const char* words[] = {"Cancel", "Close", "Leave", "Keep", "OkButton", "PlayGift"};
    // Any part of the name will do, but case matters: "CloseButton" fits, "close" does not.
    return std::ranges::any_of(words, [&](const char* word) { return name.find(word) != std::string::npos; });
}

std::vector<Control> ReachableControls() {
    std::vector<Control> controls;
    for (const GameObject* object : Service<Scene>().ActiveObjects()) {
        const auto* control = object->GetComponent<Selectable>();
        if (!control || !control->IsInteractable()) continue;
        const Vector2 point = MiddleOf(*object);
        // Compares the controls themselves, not their names, since cells of a shelf may share one.
        if (ControlAt(point) == control) controls.push_back({object->Name(), point});
    }
    return controls;
}

bool IsReachable(std::string_view controlName) {
    // Casts a ray for each active control anew, so it costs as much as the full list.
    return std::ranges::any_of(ReachableControls(), [&](const Control& one) { return one.name == controlName; });
}

bool IsShown(std::string_view object) {
    return Service<Scene>().Find(object) != nullptr;
}

}  // namespace vantro
