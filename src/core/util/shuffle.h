// A fair shuffle, from the run's random numbers unless it is given others.
#pragma once

#include <iterator>
#include <utility>

#include "engine/base/engine.h"
#include "engine/base/random.h"

namespace vantro {

template <class Items>
void Shuffle(Items& items, Random& random) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i + 1 < count; ++i) std::swap(items[i], items[random.Range(i, count)]);
}

template <class Items>
void Shuffle(Items& items) {
    Shuffle(items, Service<Random>());
}

}  // namespace vantro
