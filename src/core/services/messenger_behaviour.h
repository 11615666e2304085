// A message bus of one scene object's own.
#pragma once

#include <string>

#include "core/services/message_table.h"
#include "engine/scene/component.h"

namespace vantro {

class MessengerBehaviour : public Component, public MessageTable {
public:
    static void Describe(Description<MessengerBehaviour>& type) {
        type.Name("MessengerBehaviour").Base<Component>();
        type.Method("AddListener", &MessengerBehaviour::AddListener);
        type.Method("RemoveListener", &MessengerBehaviour::RemoveListener);
        type.Method("RemoveAllListeners", &MessengerBehaviour::RemoveAllListeners);
        // A template has no single address to register, so scripts get the form that sends the
        // name and no arguments.
        type.Method("DispatchEvent",
                    [](MessengerBehaviour& self, const std::string& name) { self.DispatchEvent(name); });
        type.Method("HasEventListener", &MessengerBehaviour::HasEventListener);
    }

    template <class... Args>
    void DispatchEvent(const std::string& eventType, const Args&... args) const {
        // `Deliver` reports a failed delivery by returning false. The `Error` raised for it has
        // only the event's name as its message.
        if (!Deliver(eventType, args...)) throw Error(eventType);
    }

    // Clears the inherited table for all events at once; this bus has no list of names to spare.
    void RemoveAllListeners() { eventTable_.clear(); }

protected:
    void OnDestroy() override { RemoveAllListeners(); }
};

}  // namespace vantro
