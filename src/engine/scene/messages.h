// Calls by name: how the device, scene buttons and scripts reach a described method without knowing its class.
#pragma once

#include <span>
#include <string_view>

#include "engine/scene/game_object.h"

namespace vantro {

// Calls the method on every component of `object` that has one of that name, whether or not scripts see it. A method
// without parameters is called without the arguments, and an object given for a component stands for its component of
// that class. Errors reach the caller. False when no component has the method.
bool CallByName(GameObject& object, std::string_view method, std::span<const Value> arguments);
// The same, for one component.
bool CallByName(Component& component, std::string_view method, std::span<const Value> arguments);

template <class... Args>
bool SendMessage(GameObject& object, std::string_view method, Args&&... arguments) {
    return CallByName(object, method, std::initializer_list<Value>{ToValue(std::forward<Args>(arguments))...});
}

}  // namespace vantro
