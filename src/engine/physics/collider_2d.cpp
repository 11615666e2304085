/*
 * Describes the flat colliders and places their shapes. Each kind supplies convex pieces in local
 * space, Pieces moves them by the offset and a matrix, and Overlaps tests them in the world one by
 * one. A collider without pieces overlaps nothing.
 */
#include "engine/physics/collider_2d.h"

namespace vantro {

void Collider2D::Describe(Description<Collider2D>& type) {
    type.Name("VantroEngine.Collider2D").Base<Component>();
    type.Field("offset", &Collider2D::offset);
    type.Field("isTrigger", &Collider2D::isTrigger);
    type.Method("OverlapPoint", &Collider2D::OverlapPoint);
}

std::vector<Convex> Collider2D::Pieces(const Matrix4& matrix) const {
    // The offset applies before the matrix, so it turns and scales with the object: an offset of
    // (1, 0) at scale 2 shifts the shape by two units.
    const Matrix4 withOffset = matrix * Trs({offset, 0}, {}, Vector3(1));
    std::vector<Convex> pieces = LocalPieces();
    for (Convex& piece : pieces) piece = piece.Transformed(withOffset);
    return pieces;
}

bool Collider2D::Overlaps(const Convex& worldArea) const {
    return std::ranges::any_of(Pieces(GetTransform().LocalToWorld()),
                               [&](const Convex& piece) { return piece.Overlaps(worldArea); });
}

void BoxCollider2D::Describe(Description<BoxCollider2D>& type) {
    type.Name("VantroEngine.BoxCollider2D").Base<Collider2D>();
    type.Field("size", &BoxCollider2D::size);
}

void CircleCollider2D::Describe(Description<CircleCollider2D>& type) {
    type.Name("VantroEngine.CircleCollider2D").Base<Collider2D>();
    type.Field("radius", &CircleCollider2D::radius);
}

void PolygonCollider2D::Describe(Description<PolygonCollider2D>& type) {
    type.Name("VantroEngine.PolygonCollider2D").Base<Collider2D>();
    type.Property("points", &PolygonCollider2D::Points, &PolygonCollider2D::SetPoints).Stored();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    // Cut up once here, as queries ask for the pieces often. Both members must change together;
    // fewer than three points leave no triangles.
    triangles_ = Triangulate(points_);
}

}  // namespace vantro
