// Overlap of rectangles, and a list in random order.
#pragma once

#include <vector>

#include "core/util/shuffle.h"
#include "engine/base/geometry.h"
#include "engine/reflect/object.h"

namespace vantro {

struct MathUtil {
    static void Describe(Description<MathUtil>& type);

    // The same area, with a width and a height that are not negative.
    static void FlipNegative(Rect& rect);
    // Flips both first. Rectangles that only touch do not intersect.
    static bool Intersect(Rect& a, Rect& b);

    template <class T>
    static std::vector<T> RandomSort(std::vector<T> items) {
        Shuffle(items);
        return items;
    }
};

}  // namespace vantro
