/*
 * Lets a script change an event's listeners and invoke it. The methods act on the event at once,
 * while "+" and "-" only record a change in a copy. Assigning that copy back to the same event
 * applies the recorded changes in order.
 */
#include "engine/script/script_event.h"

namespace vantro {

ScriptEvent::ScriptEvent(Value owner, const Member& member) : owner_(std::move(owner)), member_(&member) {
    Target();  // So that a destroyed owner is reported where the script names the event.
}

void ScriptEvent::Describe(Description<ScriptEvent>& type) {
    type.Name("VantroEngine.Event");
    type.Method("AddListener", [](ScriptEvent& self, Function listener) { self.Apply({std::move(listener), true}); });
    type.Method("RemoveListener", [](ScriptEvent& self, Function listener) { self.Apply({std::move(listener)}); });
    type.Method("RemoveAllListeners", [](ScriptEvent& self) { self.Target().Clear(); });
    type.Method("Invoke", &ScriptEvent::Invoke);
    type.StaticMethod("+", [](ScriptEvent& event, Function listener) {
        return event.With({std::move(listener), true});
    });
    type.StaticMethod("-", [](ScriptEvent& event, Function listener) { return event.With({std::move(listener)}); });
}

// Any value but a function or nil goes to Assign, so that `e = e + f` still adds to the listeners
// of an assignable event instead of replacing them.
void ScriptEvent::Replace(const Value& value) const {
    const Function* listener = value.If<Function>();
    if (!listener && !value.IsNil()) return Assign(value);
    Target().Clear();
    if (listener) Apply({*listener, true});
}

void ScriptEvent::Assign(const Value& value) const {
    const ScriptEvent* changed =
        value.InstanceType() == &TypeOf<ScriptEvent>() ? &Convert<ScriptEvent>::From(value) : nullptr;
    // The events are compared by address, before any change is applied. The result of another
    // event's "+" is therefore refused whole.
    if (!changed || &changed->Target() != &Target()) {
        throw Error("{} is an event: listeners are added and removed, and it cannot be assigned", member_->FullName());
    }
    for (const Change& change : changed->pending_) Apply(change);
}

void ScriptEvent::Apply(const Change& change) const {
    if (!change.listener) throw Error("a listener of {} must be a function, not nil", member_->FullName());
    if (change.adds) {
        member_->listen(Target(), change.listener, false);
    } else {
        // Removal goes by the function's identity, so a script must pass the same function that it
        // added.
        Target().Remove(change.listener->Identity());
    }
}

ScriptEvent ScriptEvent::With(Change change) const {
    ScriptEvent changed = *this;
    changed.pending_.push_back(std::move(change));
    return changed;
}

void ScriptEvent::Invoke(Many arguments) const {
    // The member is called like a method, with the owner before the script's arguments.
    arguments.values.insert(arguments.values.begin(), owner_);
    member_->Call(arguments.values);
}

}  // namespace vantro
