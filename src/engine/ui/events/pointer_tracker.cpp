/*
 * Turns the movements of one pointer into handler events. MoveTo stores the position, camera and
 * hovered element that the other steps read; Press picks the targets from them, Drag may drop some
 * of these, and Release or Cancel sends the closing events and clears the rest. One event record
 * serves throughout, so what a handler changes in it affects the steps that follow.
 */
#include "engine/ui/events/pointer_tracker.h"

#include <algorithm>
#include <utility>

namespace vantro {
namespace {

// Pixels from the press within which a finger is still tapping.
constexpr float dragThreshold = 10;

// The element or its nearest ancestor with an enabled handler of one of these kinds.
template <class... Handlers>
GameObject* NearestWith(const GameObject* element) {
    // One matching kind is enough, so Press finds a single object for down and up even if it
    // handles only one of the two.
    const auto handles = [](Component* component) {
        return component->IsActiveAndEnabled() && (dynamic_cast<Handlers*>(component) || ...);
    };
    for (const Transform* at = element ? &element->GetTransform() : nullptr; at; at = at->Parent()) {
        if (std::ranges::any_of(at->GetGameObject().Components(), handles)) return &at->GetGameObject();
    }
    return nullptr;
}

bool Has(const std::vector<Ref<GameObject>>& objects, const GameObject* object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

void PointerTracker::MoveTo(Vector2 position, Vector2 delta, const RaycastResult& hit) {
    event_.position = position;
    event_.delta = delta;
    camera_ = hit.camera;
    Hover(hit.gameObject);
}

void PointerTracker::Press() {
    event_.pressPosition = event_.position;
    event_.pressEventCamera = camera_;
    // The record outlasts a press, so a threshold turned off during the last one is restored here,
    // before the handlers below get their chance to turn it off again.
    event_.useDragThreshold = true;
    event_.pointerPress = NearestWith<PointerDownHandler, PointerUpHandler>(event_.pointerEnter);
    event_.pointerClick = NearestWith<PointerClickHandler>(event_.pointerEnter);
    event_.pointerDrag = NearestWith<DragHandler>(event_.pointerEnter);

    SendPointerEvent(event_.pointerPress, &PointerDownHandler::OnPointerDown, event_);
    SendPointerEvent(event_.pointerDrag, &InitializeDragHandler::OnInitializePotentialDrag, event_);
}

void PointerTracker::Drag() {
    if (!event_.pointerDrag || event_.delta == Vector2(0)) return;
    if (!event_.dragging) {
        // After a press at (100, 100), a move to (106, 107) is about 9.2 pixels away and still a
        // tap; (106, 108) is exactly 10 and begins the drag.
        if (event_.useDragThreshold && glm::distance(event_.position, event_.pressPosition) < dragThreshold) return;
        SendPointerEvent(event_.pointerDrag, &BeginDragHandler::OnBeginDrag, event_);
        // Set after the begin-drag event, whose handlers thus still see false.
        event_.dragging = true;
    }

    // A button in a list lets go once the list moves.
    if (event_.pointerClick != event_.pointerDrag) event_.pointerClick = nullptr;
    // The pressed object gets its up now, and clearing it keeps Release or Cancel from sending a
    // second one.
    if (event_.pointerPress != event_.pointerDrag) {
        SendPointerEvent(event_.pointerPress, &PointerUpHandler::OnPointerUp, event_);
        event_.pointerPress = nullptr;
    }
    SendPointerEvent(event_.pointerDrag, &DragHandler::OnDrag, event_);
}

void PointerTracker::Release() {
    SendPointerEvent(event_.pointerPress, &PointerUpHandler::OnPointerUp, event_);
    // If nothing under the pointer takes clicks and the target was cleared, null equals null, but
    // SendPointerEvent ignores a null object.
    if (event_.pointerClick == NearestWith<PointerClickHandler>(event_.pointerEnter)) {
        SendPointerEvent(event_.pointerClick, &PointerClickHandler::OnPointerClick, event_);
    }
    if (event_.dragging && event_.pointerDrag) {
        SendPointerEvent(NearestWith<DropHandler>(event_.pointerEnter), &DropHandler::OnDrop, event_);
    }
    EndPress();
}

// No click or drop follows, yet the pressed object gets its up and a dragged one its end-drag, so
// neither is left waiting.
void PointerTracker::Cancel() {
    SendPointerEvent(event_.pointerPress, &PointerUpHandler::OnPointerUp, event_);
    EndPress();
}

void PointerTracker::Scroll(Vector2 notches) {
    event_.scrollDelta = notches;
    SendPointerEvent(NearestWith<ScrollHandler>(event_.pointerEnter), &ScrollHandler::OnScroll, event_);
    // Otherwise later events, which share the record, would still carry this turn of the wheel.
    event_.scrollDelta = {};
}

void PointerTracker::Leave() {
    Hover(nullptr);
}

void PointerTracker::Hover(GameObject* element) {
    std::vector<Ref<GameObject>> chain;
    for (const Transform* at = element ? &element->GetTransform() : nullptr; at; at = at->Parent()) {
        chain.emplace_back(&at->GetGameObject());
    }
    // The old and new chains are compared: moving from one button to its sibling in a panel sends
    // an exit to the first and an enter to the second, while the panel, being in both, gets
    // neither. A null element gives an empty chain, so whatever was hovered gets its exit.
    const std::vector<Ref<GameObject>> before = std::exchange(hovered_, std::move(chain));

    event_.pointerEnter = element;
    for (GameObject* object : before) {
        if (!Has(hovered_, object)) SendPointerEvent(object, &PointerExitHandler::OnPointerExit, event_);
    }
    for (GameObject* object : hovered_) {
        if (!Has(before, object)) SendPointerEvent(object, &PointerEnterHandler::OnPointerEnter, event_);
    }
}

void PointerTracker::EndPress() {
    // The end-drag needs its target and goes out while dragging is still true, so the record is
    // cleared only afterwards.
    if (event_.dragging) SendPointerEvent(event_.pointerDrag, &EndDragHandler::OnEndDrag, event_);
    event_.dragging = false;
    event_.pointerPress = event_.pointerClick = event_.pointerDrag = nullptr;
}

}  // namespace vantro
