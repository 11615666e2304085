// One described field, property, method or event, and the checked ways to use it. Whatever is passed, the outcome is a
// call with arguments of the right types or an `Error` that names the member.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/reflect/shape.h"

namespace vantro {

class EventBase;

// A C++ function behind a plain function pointer. For an instance member the first parameter is the instance.
struct NativeFunction {
    // Room for a pointer to a member, or a lambda that captured one.
    struct Target {
        alignas(void*) unsigned char bytes[2 * sizeof(void*)];
    };

    // Unchecked: it takes exactly one fitting argument for each parameter.
    Value (*thunk)(const Target&, const Value* arguments) = nullptr;
    Target target{};
    const Shape* result = nullptr;
    std::span<const Shape* const> parameters;
    Values defaults;  // Of the last parameters.

    explicit operator bool() const { return thunk != nullptr; }
};

enum class MemberKind { Property, Method, Event };

struct Member {
    std::string name;
    MemberKind kind = MemberKind::Property;
    const Type* owner = nullptr;
    bool isStatic = false;
    bool scripted = true;  // Scripts see it.
    bool stored = false;   // It is written to files and copied with its object.

    NativeFunction getter;
    NativeFunction setter;  // None when read-only.
    std::vector<NativeFunction> overloads;

    // For an event. Its one overload raises it.
    NativeFunction locate;
    void (*listen)(EventBase& event, Function function, bool permanent) = nullptr;

    std::string FullName() const;
    const Shape& ValueShape() const { return *getter.result; }

    // `self` is ignored by a static member.
    Value Get(const Value& self) const;
    void Set(const Value& self, const Value& value) const;
    // Good while `self` is held and alive.
    EventBase& EventOf(const Value& self) const;

    // The instance comes first, unless static. Arguments left out take their defaults, or nil where that is allowed.
    Value Call(std::span<const Value> arguments) const;
    // The overload that fits best, the first of equals; null when none does.
    const NativeFunction* Choose(std::span<const Value> arguments) const;
};

// Calls an overload that `Choose` gave for these arguments.
Value CallChosen(const NativeFunction& function, std::span<const Value> arguments);

}  // namespace vantro
