// Wires an event to a call by name, so that a scene file can say what a button does:
//
//     {"type": "CallOnEvent", "event": "onClick", "target": "/Lamp", "method": "Flash"}
//
// The wire is permanent: clearing the event's listeners leaves it.
#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace vantro {

class CallOnEvent : public Component {
public:
    static void Describe(Description<CallOnEvent>& type);

    std::string event;  // Of another component on the same object.
    Ref<GameObject> target;
    std::string method;
    // Passed in place of the event's own arguments, if set.
    Value argument;

protected:
    void Awake() override;

private:
    class Wire;

    void Fire(std::span<const Value> eventArguments);
};

}  // namespace vantro
