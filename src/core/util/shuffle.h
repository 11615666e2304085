// A fair shuffle from the run's random numbers.
#pragma once

#include <iterator>
#include <utility>

#include "engine/base/engine.h"
#include "engine/base/random.h"

namespace vantro {

template <class Items>
void Shuffle(Items& items) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i + 1 < count; ++i) std::swap(items[i], items[Service<Random>().Range(i, count)]);
}

}  // namespace vantro
