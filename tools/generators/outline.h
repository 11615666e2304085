// Flat shapes as distance fields, which give smooth edges, strokes and shadows alike.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace vantro {

// Points joined by straight lines. A single point is a dot, which `Distance` minus a radius makes a circle.
struct Outline {
    // Degrees run clockwise from the top, with y growing downwards.
    static Outline Arc(Vector2 center, float radius, float fromDegrees, float toDegrees);

    std::vector<Vector2> points;
    bool closed = false;

    // Cuts every corner until the lines have become a curve. An open one keeps its ends.
    void Smooth();

    // To the nearest point on the lines; negative inside a closed one.
    float Distance(Vector2 point) const;
};

}  // namespace vantro
