// Rectangles, boxes and rays.
#pragma once

#include "engine/base/math.h"

namespace vantro {

// A rectangle held as its lowest corner and its size. With a negative width or height, `Contains`
// is false for every point.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }
    // The lower edges belong to it and the upper ones do not, so neighbours never both claim a
    // point on their common edge: x = 0 with width 10 takes 0 but not 10.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // Half of the size.

    static Bounds FromCorners(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }

    void Encapsulate(const Bounds& other) {
        *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    // The smallest axis-aligned box around this one after `matrix`.
    Bounds Transformed(const Matrix4& matrix) const {
        Bounds result{MultiplyPoint(matrix, center), {}};
        // Each column is where one axis of the box goes; without signs, the columns add up to the
        // farthest reach. Extents (1, 1, 1) turned 45 degrees about z give 0.71 + 0.71 = 1.41 on x
        // and y, and 1 on z.
        for (int axis = 0; axis < 3; ++axis) result.extents += glm::abs(Vector3(matrix[axis])) * extents[axis];
        return result;
    }

    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    // `distance` counts in lengths of `direction`, which is not normalized here: (0, 0, 2) and 3
    // lead 6 units away.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace vantro
