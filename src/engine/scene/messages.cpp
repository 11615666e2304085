/*
 * Finds a described method by name and calls it on one component, or on each component of an
 * object in turn. Arguments that fit no overload as given are adapted to one overload after
 * another, and the first that accepts them is called.
 */
#include "engine/scene/messages.h"

namespace vantro {
namespace {

// Index 0 is the component itself, which is no GameObject and so passes unchanged. An object
// without the wanted component also stays as it is, and `Choose` then decides.
Values WithComponentsForObjects(const NativeFunction& function, Values arguments) {
    for (size_t i = 0; i < std::min(arguments.size(), function.parameters.size()); ++i) {
        const auto* object = dynamic_cast<GameObject*>(arguments[i].AsObject());
        const Shape& wanted = *function.parameters[i];
        if (!object || wanted.kind != Kind::Object) continue;
        if (Component* component = object->GetComponent(wanted.type())) arguments[i] = ToValue(component);
    }
    return arguments;
}

void Deliver(const Member& method, const Values& selfAndArguments) {
    if (!method.Choose(selfAndArguments)) {
        for (const NativeFunction& function : method.overloads) {
            Values adapted = WithComponentsForObjects(function, selfAndArguments);
            // The parameters include the component itself, so a count of one means a method that
            // takes nothing.
            if (function.parameters.size() == 1) adapted.resize(1);
            // A message without a text has the empty one.
            if (adapted.size() == 1 && function.parameters.size() == 2) adapted.emplace_back("");
            if (!method.Choose(adapted)) continue;
            method.Call(adapted);
            return;
        }
    }
    method.Call(selfAndArguments);
}

}  // namespace

bool CallByName(Component& component, std::string_view method, std::span<const Value> arguments) {
    const Member* member = component.GetType().Find(method);
    if (!component.IsAlive() || !member || member->kind != MemberKind::Method || member->isStatic) return false;
    Values selfAndArguments{ToValue(&component)};
    selfAndArguments.insert(selfAndArguments.end(), arguments.begin(), arguments.end());
    Deliver(*member, selfAndArguments);
    return true;
}

bool CallByName(GameObject& object, std::string_view method, std::span<const Value> arguments) {
    bool received = false;
    // A copy, because a called method may add or remove components. `|=` does not short-circuit,
    // so the call goes on to the rest after one has received it.
    for (Component* component : std::vector(object.Components())) received |= CallByName(*component, method, arguments);
    return received;
}

}  // namespace vantro
