/*
 * On waking, finds the first component of its object with an event of the given name and listens
 * to it through a Wire. When the event fires, the Wire calls the named method on the target.
 */
#include "engine/scene/call_on_event.h"

#include "engine/scene/messages.h"

namespace vantro {

// Holds a handle and not a plain pointer, since the event may keep the listener after its owner is
// destroyed; a call then does nothing.
class CallOnEvent::Wire : public Callable {
public:
    explicit Wire(CallOnEvent& owner) : owner_(&owner) {}

    Values Call(std::span<const Value> arguments) override {
        if (owner_) owner_->Fire(arguments);
        return {};
    }

private:
    Ref<CallOnEvent> owner_;
};

void CallOnEvent::Describe(Description<CallOnEvent>& type) {
    type.Name("VantroEngine.CallOnEvent").Base<Component>().Native();
    type.Field("event", &CallOnEvent::event);
    type.Field("target", &CallOnEvent::target);
    type.Field("method", &CallOnEvent::method);
    type.Field("argument", &CallOnEvent::argument);
}

void CallOnEvent::Awake() {
    for (Component* component : GetGameObject().Components()) {
        const Member* member = component->GetType().Find(event);
        // A member of that name that is no event does not end the search.
        if (!member || member->kind != MemberKind::Event) continue;
        member->listen(member->EventOf(ToValue(component)), std::make_shared<Wire>(*this), true);
        return;
    }
    throw Error("No component of \"{}\" has the event \"{}\"", Name(), event);
}

// An unset target is ignored, but a missing method throws.
void CallOnEvent::Fire(std::span<const Value> eventArguments) {
    if (!target) return;
    if (!CallByName(*target, method, argument.IsNil() ? eventArguments : std::span<const Value>(&argument, 1))) {
        throw Error("\"{}\" calls \"{}\", which no component of its target has", Name(), method);
    }
}

}  // namespace vantro
