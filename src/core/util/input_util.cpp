/*
 * Answers whether the pointer is on the UI, from a flag that scripts set and from the engine's
 * event system. The flag is one shared value behind `IsOnUI`. `CheckMouseOnUI` and the test of a
 * single canvas look at it first, while the general pointer test ignores it.
 */
#include "core/util/input_util.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_system.h"

namespace vantro {
namespace {

struct ScriptUi {
    bool hasPointer = false;
};

}  // namespace

void InputUtil::Describe(Description<InputUtil>& type) {
    type.Name("InputUtil");
    type.StaticField("isOnUI", &IsOnUI);
    type.StaticMethod("CheckMouseOnUI", &CheckMouseOnUI);
    type.StaticMethod("IsPointerOverGameObject", Overload<bool()>(&IsPointerOverGameObject));
    type.StaticMethod("IsPointerOverGameObject", Overload<bool(const Canvas&, Vector2)>(&IsPointerOverGameObject));
}

bool& InputUtil::IsOnUI() {
    // A reference into the service, so reads and writes from C++ and scripts meet in the same
    // flag.
    return Service<ScriptUi>().hasPointer;
}

bool InputUtil::CheckMouseOnUI() {
    return IsOnUI() || IsPointerOverGameObject();
}

bool InputUtil::IsPointerOverGameObject() {
    const EventSystem* events = FindService<EventSystem>();
    if (!events) return false;
    Input& input = Service<Input>();
    // With no finger down, the event system is asked about its default pointer.
    if (input.Fingers().empty()) return events->IsPointerOverGameObject();
    const auto isOverUi = [&](const Finger& finger) { return events->IsPointerOverGameObject(finger.id); };
    // The raycast finds what has appeared since this frame's events.
    return std::ranges::any_of(input.Fingers(), isOverUi) ||
           !events->RaycastAll(input.PrimaryPointer().position).empty();
}

bool InputUtil::IsPointerOverGameObject(const Canvas& canvas, Vector2 screenPosition) {
    if (IsOnUI()) return true;
    // Without an event system this returns before the raycaster is required, so no `Error` is
    // raised then.
    if (!FindService<EventSystem>()) return false;
    return !canvas.GetGameObject().RequireComponent<GraphicRaycaster>().Raycast(screenPosition).empty();
}

}  // namespace vantro
