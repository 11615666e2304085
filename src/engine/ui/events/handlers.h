// The interfaces by which a component takes pointer events. An event goes to the element hit, or else to its nearest
// ancestor with an enabled handler of that kind; there it reaches all such handlers.
#pragma once

#include "engine/ui/events/pointer_event_data.h"

namespace vantro {

// Lets a component be deleted through any of the interfaces below.
struct PointerHandler {
    virtual ~PointerHandler() = default;
};

// Enter and exit reach the element hit and all its ancestors.
struct PointerEnterHandler : PointerHandler {
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

struct PointerExitHandler : PointerHandler {
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

// Down and up go to one object: the nearest that handles either.
struct PointerDownHandler : PointerHandler {
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

// Wherever the pointer is released, or as soon as another object begins to be dragged by it.
struct PointerUpHandler : PointerHandler {
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

// After the up, if the pointer was pressed and released here and has dragged no other object.
struct PointerClickHandler : PointerHandler {
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

// In each frame in which a dragging pointer moves. The next three go to the object that has this one.
struct DragHandler : PointerHandler {
    virtual void OnDrag(PointerEventData& event) = 0;
};

// At the press.
struct InitializeDragHandler : PointerHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

struct BeginDragHandler : PointerHandler {
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

// After the up, the click and the drop.
struct EndDragHandler : PointerHandler {
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

// A dragging pointer was released here.
struct DropHandler : PointerHandler {
    virtual void OnDrop(PointerEventData& event) = 0;
};

// The wheel turned.
struct ScrollHandler : PointerHandler {
    virtual void OnScroll(PointerEventData& event) = 0;
};

// Sends one event to the handlers on the object itself: `SendPointerEvent(object, &DropHandler::OnDrop, event)`.
template <class Handler>
void SendPointerEvent(GameObject* object, void (Handler::*handle)(PointerEventData&), PointerEventData& event) {
    if (object) object->Notify<Handler>([&](Handler& handler) { (handler.*handle)(event); });
}

}  // namespace vantro
