/*
 * Builds, transforms and compares convex pieces, and cuts outlines into triangles. Overlap tests
 * go through ToShape, which hands Box2D a circle or a counter-clockwise polygon, or gives null for
 * a piece it should not see. Winding is put right on the way, so callers may pass outlines, or
 * mirror pieces, either way round.
 */
#include "engine/physics/convex.h"

#include <box2d/box2d.h>

#include "engine/physics/physics_part.h"

namespace vantro {
namespace {

// Positive when a, b and c run counter-clockwise.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    // Twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1, and the reverse order
    // -1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Returns the area.
float MakeCounterClockwise(std::vector<Vector2>& outline) {
    float area = 0;
    // A fan from the first point. The parts are signed, so what it covers outside a concave
    // outline cancels out.
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]) / 2;
    if (area < 0) std::ranges::reverse(outline);
    return std::abs(area);
}

bool IsEar(Vector2 a, Vector2 b, Vector2 c, const std::vector<Vector2>& outline) {
    // A straight corner passes too, which clears away the point in its middle; the flat triangle
    // it yields gets no shape later. Points equal to a corner are ignored, so a repeated point
    // does not block the ear.
    return Turn(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vector2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

// Filled in directly: Box2D's own `Set` welds near points and asserts when too few are left.
std::unique_ptr<b2Shape> PolygonShape(std::vector<Vector2> points) {
    constexpr float smallestArea = 1e-6f;
    if (MakeCounterClockwise(points) < smallestArea) return nullptr;
    auto shape = std::make_unique<b2PolygonShape>();
    shape->m_count = static_cast<int>(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 along = Normalized(points[(i + 1) % points.size()] - points[i]);
        shape->m_vertices[i] = {points[i].x, points[i].y};
        // Outward only for counter-clockwise points: a bottom edge running along (1, 0) gets the
        // normal (0, -1).
        shape->m_normals[i] = {along.y, -along.x};
        shape->m_centroid += (1.0f / static_cast<float>(points.size())) * shape->m_vertices[i];
    }
    return shape;
}

}  // namespace

Convex Convex::Box(Vector2 center, Vector2 size, float degrees) {
    const Convex unit{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
    return unit.Transformed(Trs({center, 0}, FromEuler({0, 0, degrees}), {size, 1}));
}

Convex Convex::Transformed(const Matrix4& matrix) const {
    const auto stretch = [&](const Vector3& axis) { return glm::length(MultiplyVector(matrix, axis)); };
    // Circles stay circles, so the larger stretch counts: radius 0.5 at scale (2, 3) becomes 1.5.
    Convex result{{}, radius * std::max(stretch({1, 0, 0}), stretch({0, 1, 0}))};
    for (const Vector2& point : points) result.points.emplace_back(MultiplyPoint(matrix, {point, 0}));
    return result;
}

bool Convex::Overlaps(const Convex& other) const {
    const std::unique_ptr<b2Shape> a = ToShape();
    const std::unique_ptr<b2Shape> b = other.ToShape();
    if (!a || !b) return false;
    // Without the skin that Box2D gives polygons, by which shapes 0.015 apart would touch.
    a->m_radius = radius;
    b->m_radius = other.radius;
    // Both pieces already share one coordinate space, so neither is moved.
    const b2Transform identity({0, 0}, b2Rot(0));
    return b2TestOverlap(a.get(), 0, b.get(), 0, identity, identity);
}

std::unique_ptr<b2Shape> Convex::ToShape() const {
    // The radius rides along as a third coordinate, so one test covers it and the point. Past this
    // check the piece needs at least one point.
    if (radius < 0 || !std::ranges::all_of(points, [&](Vector2 point) { return IsSane({point, radius}); }))
        return nullptr;
    if (points.size() > 1) return PolygonShape(points);
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = {points[0].x, points[0].y};
    circle->m_radius = radius;
    return circle;
}

// Ear clipping. An outline that crosses itself runs out of ears, and the rest of it is left out.
std::vector<Convex> Triangulate(std::vector<Vector2> outline) {
    MakeCounterClockwise(outline);
    std::vector<Convex> triangles;
    // Here i counts the corners refused since the last cut, so a full round without an ear ends
    // the loop. A square loses one corner, then another, and gives two triangles.
    for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const size_t tip = (i + 1) % outline.size();
        const Vector2 a = outline[i], b = outline[tip], c = outline[(i + 2) % outline.size()];
        if (!IsEar(a, b, c, outline)) {
            ++i;
            continue;
        }
        triangles.push_back({{a, b, c}});
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(tip));
        // Removing the tip gives its neighbours new angles, so corners refused before may now be
        // ears.
        i = 0;
    }
    return triangles;
}

}  // namespace vantro
