// The script members that an object and its components have in common.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/messages.h"

namespace vantro {

// Scripts give a component's class either as the class or by its name.
const Type& ComponentType(const Value& classOrName);

// Takes the list by value and filters that copy, so an object's own list is left untouched.
std::vector<Component*> OfType(std::vector<Component*> components, const Value& classOrName);
// The first match in the list's order, or null when there is none.
Component* FirstOfType(std::vector<Component*> components, const Value& classOrName);

// This pair of overloads lets the description below treat an object and a component alike: both
// lead to the object.
inline GameObject& ObjectOf(GameObject& object) {
    return object;
}

inline GameObject& ObjectOf(Component& component) {
    return component.GetGameObject();
}

template <class T>
void DescribeObjectQueries(Description<T>& type) {
    // Gathers every component and leaves the choice to `OfType`, because the wanted class is known
    // only at run time and cannot be a template argument.
    const auto below = [](T& self, bool inactive) {
        return ObjectOf(self).template GetComponentsInChildren<Component>(inactive);
    };
    type.Property("transform", &T::GetTransform);
    type.Method("GetComponent",
                [](T& self, const Value& kind) { return FirstOfType(ObjectOf(self).Components(), kind); });
    type.Method("GetComponents", [](T& self, const Value& kind) { return OfType(ObjectOf(self).Components(), kind); });
    // `below` is captured by copy, because the description keeps the lambda after this function
    // has returned.
    type.Method("GetComponentInChildren",
                [below](T& self, const Value& kind, bool inactive) { return FirstOfType(below(self, inactive), kind); })
        .Defaults(false);
    type.Method("GetComponentsInChildren",
                [below](T& self, const Value& kind, bool inactive) { return OfType(below(self, inactive), kind); })
        .Defaults(false);
    type.Method("SendMessage", [](T& self, std::string_view method, const Many& arguments) {
        return CallByName(ObjectOf(self), method, arguments.values);
    });
}

}  // namespace vantro
