/*
 * Sends pointer events to an object's handlers without a real pointer. Each function starts from a
 * newly made, default event, so nothing carries over from one call to the next; the combined one
 * passes a single event through enter, down and up in turn.
 */
#include "core/util/pointer_triggers.h"

#include "engine/ui/events/handlers.h"

namespace vantro {

void TriggerPointerEnterDownUpEvents(GameObject* object) {
    PointerEventData event;
    SendPointerEvent(object, &PointerEnterHandler::OnPointerEnter, event);
    SendPointerEvent(object, &PointerDownHandler::OnPointerDown, event);
    SendPointerEvent(object, &PointerUpHandler::OnPointerUp, event);
}

void TriggerPointerDownEvent(GameObject* object) {
    PointerEventData event;
    SendPointerEvent(object, &PointerDownHandler::OnPointerDown, event);
}

void TriggerPointerUpEvent(GameObject* object) {
    PointerEventData event;
    SendPointerEvent(object, &PointerUpHandler::OnPointerUp, event);
}

}  // namespace vantro
