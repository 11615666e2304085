// Round spots strewn over a square picture that repeats: {"count": 200, "radius": [1, 6]}, in pixels. Small ones are
// the most common, and no two touch.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "generators/recipe.h"

namespace vantro {

struct Spot {
    Vector2 centre;
    float radius = 0;

    // Visits the pixels within `reach` radii: the index of each, and its offset from the centre in radii.
    void ForEachPixel(int size, float reach, const std::function<void(size_t, Vector2)>& visit) const;
};

// Fewer than were asked for when the picture is full.
std::vector<Spot> Scatter(const Recipe& recipe, int size, Random& random);

}  // namespace vantro
