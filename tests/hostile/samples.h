// Values for any shape, made from the descriptions alone: one that a careful script would pass, and many that it
// would not.
#pragma once

#include <span>

#include "engine/reflect/registry.h"

namespace vantro {

class Transform;

// What the hostile functions and tables raise.
inline constexpr char callbackFailure[] = "The callback fails";

// Nil when there is no way to make one. A component is added to a new object below `parent`.
Value MakeInstance(const Type& type, Transform* parent = nullptr, bool active = true);

// A component that has what it needs in order to do its work: one from a copy of a built-in template, if any has one,
// or else a new one beside a mesh and sounds, with its empty references filled.
Value MakeWorkingComponent(const Type& type, Transform& parent);

Value Ordinary(const Shape& shape);
Values Ordinary(std::span<const Shape* const> shapes);

// Values that fit the shape, and so reach the native code: the extremes, NaN, nil where it is allowed.
Values Extremes(const Shape& shape);
// One of each kind, a destroyed object among them.
Values Strangers();

}  // namespace vantro
