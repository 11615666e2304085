/*
 * Builds point lists and measures signed distances to the lines through them. `Arc` and `Smooth`
 * only produce more points, so `Distance` treats curves as short straight pieces. `Smooth` and
 * `Distance` need at least one point.
 */
#include "generators/outline.h"

#include <limits>

namespace vantro {
namespace {

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    // A segment of no length, as in a dot, would otherwise divide zero by zero.
    const float share = from == to ? 0 : glm::dot(point - from, along) / glm::dot(along, along);
    return glm::distance(point, Lerp(from, to, share));
}

bool CrossesToTheRight(Vector2 point, Vector2 from, Vector2 to) {
    // An end level with the point counts as not above it, so a shared corner is not counted twice
    // and a level edge never reaches the division.
    if ((from.y > point.y) == (to.y > point.y)) return false;
    return point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
}

}  // namespace

Outline Outline::Arc(Vector2 center, float radius, float fromDegrees, float toDegrees) {
    constexpr int segments = 48;
    Outline arc;
    for (int i = 0; i <= segments; ++i) {
        const float angle = glm::radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / segments));
        arc.points.push_back(center + Vector2(std::sin(angle), -std::cos(angle)) * radius);
    }
    return arc;
}

void Outline::Smooth() {
    constexpr int rounds = 4;
    for (int round = 0; round < rounds; ++round) {
        std::vector<Vector2> cut;
        if (!closed) cut.push_back(points.front());
        // Each round doubles the points, open or closed, so four turn 3 into 48.
        for (size_t i = 0; i < points.size() - (closed ? 0 : 1); ++i) {
            for (float share : {0.25f, 0.75f}) cut.push_back(Lerp(points[i], points[(i + 1) % points.size()], share));
        }
        if (!closed) cut.push_back(points.back());
        points = std::move(cut);
    }
}

float Outline::Distance(Vector2 point) const {
    float nearest = std::numeric_limits<float>::infinity();
    bool inside = false;
    // Starting at the last point includes the closing edge; an open outline starts with a segment
    // of no length.
    Vector2 from = closed ? points.back() : points.front();
    for (const Vector2& to : points) {
        nearest = std::min(nearest, DistanceToSegment(point, from, to));
        // An odd number of crossings means inside.
        inside ^= closed && CrossesToTheRight(point, from, to);
        from = to;
    }
    return inside ? -nearest : nearest;
}

}  // namespace vantro
