// A random choice among things.
#pragma once

#include <initializer_list>
#include <iterator>

#include "engine/base/random.h"

namespace vantro {

inline bool OneIn(Random& random, int count) {
    return random.Range(0, count) == 0;
}

// `T` has to be named by the caller, as no argument gives it away. The choices must not be empty,
// or no index is valid.
template <class T, class Choices = std::initializer_list<T>>
T Pick(Random& random, const Choices& choices) {
    return std::data(choices)[random.Range(0, static_cast<int>(std::size(choices)))];
}

}  // namespace vantro
