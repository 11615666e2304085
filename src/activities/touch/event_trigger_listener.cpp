/*
 * Describes the listener to the reflection system: the events to subscribe to, and the handlers
 * that raise them. Calling a described handler by name therefore tells the same listeners as a
 * real pointer event does.
 */
#include "activities/touch/event_trigger_listener.h"

#include "activities/touch/callback_types.h"

namespace vantro {

void EventTriggerListener::VoidDelegate1::Describe(Description<VoidDelegate1>& type) {
    DescribeCallbackType(type, "EventTriggerListener.VoidDelegate1");
}

void EventTriggerListener::Describe(Description<EventTriggerListener>& type) {
    type.Name("EventTriggerListener").Base<Component>();
    // A script can use this on an object without a listener, since `Get` adds one.
    type.StaticMethod("Get", &Get);
    type.Event("OnClick", &EventTriggerListener::onClick);
    type.Event("OnDown", &EventTriggerListener::onDown);
    type.Event("OnEnter", &EventTriggerListener::onEnter);
    type.Event("OnExit", &EventTriggerListener::onExit);
    type.Event("OnUp", &EventTriggerListener::onUp);
    // Raised by `OnDrag`, which is described below under its own name.
    type.Event("OnDragging", &EventTriggerListener::onDragging);
    type.Method("OnPointerClick", &EventTriggerListener::OnPointerClick);
    type.Method("OnPointerDown", &EventTriggerListener::OnPointerDown);
    type.Method("OnPointerEnter", &EventTriggerListener::OnPointerEnter);
    type.Method("OnPointerExit", &EventTriggerListener::OnPointerExit);
    type.Method("OnPointerUp", &EventTriggerListener::OnPointerUp);
    type.Method("OnDrag", &EventTriggerListener::OnDrag);
}

}  // namespace vantro
