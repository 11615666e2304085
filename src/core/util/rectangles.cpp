/*
 * Builds axis-aligned rectangles out of corner points. Most of the functions pass their corners
 * through one helper that sorts them on each axis, so a swapped or mirrored pair still gives a
 * minimum below its maximum.
 */
#include "core/util/rectangles.h"

#include "engine/scene/transform.h"

namespace vantro {
namespace {

// Sorts each axis on its own: (3, 0) and (1, 2) give the corners (1, 0) and (3, 2).
Rect Between(Vector2 a, Vector2 b) {
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

}  // namespace

Rect ScaleRect(const Rect& rect, float scaleX, float scaleY) {
    // The default is NaN, which equals nothing, not even itself, so it has to be found with isnan
    // rather than by comparison.
    const Vector2 half = rect.Size() * Vector2(scaleX, std::isnan(scaleY) ? scaleX : scaleY) * 0.5f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

Rect MinMaxRect(float minX, float minY, float maxX, float maxY) {
    return Between({minX, minY}, {maxX, maxY});
}

Rect TransformRect(const Transform& transform, const Rect& rect) {
    return Between(transform.TransformPoint({rect.Min(), 0}), transform.TransformPoint({rect.Max(), 0}));
}

Rect Union(const Rect& a, const Rect& b) {
    const Rect first = Between(a.Min(), a.Max());
    const Rect second = Between(b.Min(), b.Max());
    return Rect::FromCorners(glm::min(first.Min(), second.Min()), glm::max(first.Max(), second.Max()));
}

}  // namespace vantro
