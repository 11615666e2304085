/*
 * In the UI events phase of a frame it moves the fingers and then the mouse through their
 * trackers, which send the handler events. Each pointer's target is the first hit of a raycast
 * over the canvases, and the same lookup notes its id in the list that IsPointerOverGameObject
 * reads. Trackers live on between frames and are found by id, while that list starts empty each
 * time.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rebuild_cycle.h"

namespace vantro {

EventSystem::EventSystem() {
    // This casts anew at each call, so unlike IsPointerOverGameObject it does not depend on the
    // frame's events having been processed.
    Service<Input>().isOverUi = [this](Vector2 position) { return !RaycastAll(position).empty(); };
    Service<Frame>().On(Phase::UiEvents, [this] { Process(); });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    std::vector<Canvas*> canvases = Service<RebuildCycle>().Canvases();
    // Keeps only canvases that sort for themselves; the graphics of a nested one come with the
    // canvas that draws it.
    std::erase_if(canvases, [](Canvas* canvas) { return &canvas->SortingCanvas() != canvas; });
    std::ranges::stable_sort(canvases, [](Canvas* a, Canvas* b) { return a->DrawsBefore(*b); });
    std::ranges::reverse(canvases);

    std::vector<RaycastResult> hits;
    for (Canvas* canvas : canvases) {
        for (RaycastResult& hit : RaycastGraphics(*canvas, screenPosition)) {
            const auto covers = [&](const Ref<GraphicRaycaster>& raycaster) {
                return raycaster->SortingCanvas() == canvas && raycaster->Covers(hit);
            };
            // A hit covered by two raycasters is still listed once, and one that none covers is
            // dropped.
            if (std::ranges::any_of(raycasters_, covers)) hits.push_back(std::move(hit));
        }
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return std::ranges::find(overUi_, pointerId) != overUi_.end();
}

void EventSystem::Process() {
    overUi_.clear();
    for (const Finger& finger : Service<Input>().Fingers()) ProcessFinger(finger);
    ProcessMouse();
}

// A held mouse is a finger too. So that its press is no exit and second enter, a new finger takes over the hovering
// pointer, and the last finger to go up hands it back.
void EventSystem::ProcessFinger(const Finger& finger) {
    // With the mouse hovering and two fingers coming down, the first takes over the mouse's
    // tracker and the second gets a new one.
    if (finger.WentDown()) {
        PointerTracker* hovering = Find(PointerEventData::mouseId);
        (hovering ? *hovering : pointers_.emplace_back()).SetId(finger.id);
    }
    PointerTracker* pointer = Find(finger.id);
    if (!pointer) return;  // It came down before there was any UI.

    // Press and Drag read the position, movement and target stored here, so the move has to come
    // before them.
    pointer->MoveTo(finger.position, finger.Delta(), Locate(finger.id, finger.position));
    if (finger.WentDown()) pointer->Press();
    pointer->Drag();
    if (!finger.WentUp()) return;

    finger.phase == TouchPhase::Canceled ? pointer->Cancel() : pointer->Release();
    if (pointers_.size() == 1 && Service<Input>().MousePosition()) {
        pointer->SetId(PointerEventData::mouseId);
    } else {
        Remove(finger.id);
    }
}

void EventSystem::ProcessMouse() {
    const Input& input = Service<Input>();
    if (!input.MousePosition()) return Remove(PointerEventData::mouseId);

    const Vector2 position = *input.MousePosition();
    // Looked up even while a finger holds the tracker, so the mouse's id also counts as over the
    // UI during a press.
    const RaycastResult hit = Locate(PointerEventData::mouseId, position);
    if (pointers_.empty()) pointers_.emplace_back();
    if (PointerTracker* pointer = Find(PointerEventData::mouseId)) {
        pointer->MoveTo(position, {}, hit);
        if (input.Wheel() != Vector2(0)) pointer->Scroll(input.Wheel());
    }
}

RaycastResult EventSystem::Locate(int pointerId, Vector2 screenPosition) {
    const std::vector<RaycastResult> hits = RaycastAll(screenPosition);
    if (hits.empty()) return {};
    overUi_.push_back(pointerId);
    return hits.front();
}

PointerTracker* EventSystem::Find(int pointerId) {
    const auto found = std::ranges::find(pointers_, pointerId, &PointerTracker::Id);
    return found == pointers_.end() ? nullptr : &*found;
}

void EventSystem::Remove(int pointerId) {
    // The tracker holds the chain of hovered objects, so their exits must go out before it is
    // erased.
    if (PointerTracker* pointer = Find(pointerId)) pointer->Leave();
    std::erase_if(pointers_, [pointerId](const PointerTracker& pointer) { return pointer.Id() == pointerId; });
}

}  // namespace vantro
