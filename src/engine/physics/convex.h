// The flat convex pieces that 2D colliders and queries are made of, and Box2D's form of them.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"

class b2Shape;

namespace vantro {

// A circle (one point and a radius), a triangle or a quadrilateral.
struct Convex {
    std::vector<Vector2> points;
    float radius = 0;

    static Convex Box(Vector2 center, Vector2 size, float degrees = 0);

    Convex Transformed(const Matrix4& matrix) const;
    bool Overlaps(const Convex& other) const;
    // Null for a piece too small, too thin or too large for Box2D.
    std::unique_ptr<b2Shape> ToShape() const;

    bool operator==(const Convex&) const = default;
};

// The triangles of an outline, which may be concave and run either way.
std::vector<Convex> Triangulate(std::vector<Vector2> outline);

}  // namespace vantro
