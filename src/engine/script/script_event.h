// What a script gets when it reads an event of an object:
//
//     button.onClick:AddListener(f)         button.onClick = button.onClick + f
//     button.onClick:RemoveListener(f)      button.onClick = button.onClick - f
#pragma once

#include <vector>

#include "engine/reflect/describe.h"

namespace vantro {

class ScriptEvent {
public:
    ScriptEvent(Value owner, const Member& member);

    static void Describe(Description<ScriptEvent>& type);

    // Takes the result of adding to or subtracting from this same event. A function replaces the listeners that
    // `RemoveAllListeners` removes, and nil only removes them.
    void Assign(const Value& value) const;

private:
    struct Change {
        Function listener;
        bool adds = false;
    };

    EventBase& Target() const { return member_->EventOf(owner_); }
    void Apply(const Change& change) const;
    ScriptEvent With(Change change) const;
    void Invoke(Many arguments) const;

    Value owner_;
    const Member* member_;
    std::vector<Change> pending_;  // Made by "+" and "-", applied by the assignment.
};

}  // namespace vantro
