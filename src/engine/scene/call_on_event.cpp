#include "engine/scene/call_on_event.h"

#include "engine/scene/messages.h"

namespace vantro {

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
    type.Field("component", &CallOnEvent::component);
    type.Field("method", &CallOnEvent::method);
    type.Field("objectArgument", &CallOnEvent::objectArgument);
    type.Field("argument", &CallOnEvent::argument);
}

void CallOnEvent::Awake() {
    for (Component* source : GetGameObject().Components()) {
        const Member* member = source->GetType().Find(event);
        if (!member || member->kind != MemberKind::Event) continue;
        member->listen(member->EventOf(ToValue(source)), std::make_shared<Wire>(*this), true);
        return;
    }
    throw Error("No component of \"{}\" has the event \"{}\"", Name(), event);
}

void CallOnEvent::Fire(std::span<const Value> eventArguments) {
    if (!target) return;
    const Value fixed[] = {objectArgument ? ToValue(objectArgument) : argument};
    if (!Call(fixed[0].IsNil() ? eventArguments : fixed)) {
        throw Error("\"{}\" calls \"{}\", which no component of its target has", Name(), method);
    }
}

bool CallOnEvent::Call(std::span<const Value> arguments) const {
    if (component.empty()) return CallByName(*target, method, arguments);
    for (Component* receiver : target->Components()) {
        if (receiver->GetType().ShortName() == component) return CallByName(*receiver, method, arguments);
    }
    return false;
}

}  // namespace vantro
