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

    // Takes only the result of adding to or subtracting from this same event, so that no script can drop the
    // listeners of another by mistake.
    void Assign(const Value& value) const;

    // Describes an event that scripts may also assign: a function replaces its listeners, and nil removes them.
    template <class T, class... Args>
    static void DescribeAssignable(Description<T>& type, const char* name, Event<Args...> T::*event) {
        type.Event(name, event).Native();
        type.Property(
            name, [name](T& self) { return Of(self, name); },
            [name](T& self, const Value& value) { Of(self, name).Replace(value); });
    }

private:
    struct Change {
        Function listener;
        bool adds = false;
    };

    static ScriptEvent Of(Object& owner, const char* name) { return {ToValue(owner), *owner.GetType().Find(name)}; }

    void Replace(const Value& value) const;
    EventBase& Target() const { return member_->EventOf(owner_); }
    void Apply(const Change& change) const;
    ScriptEvent With(Change change) const;
    void Invoke(Many arguments) const;

    Value owner_;
    const Member* member_;
    std::vector<Change> pending_;  // Made by "+" and "-", applied by the assignment.
};

}  // namespace vantro
