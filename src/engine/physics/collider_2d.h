// Flat colliders. They lie in the world's xy plane whatever their z, which only queries look at.
#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/convex.h"
#include "engine/physics/physics_part.h"

namespace vantro {

class Collider2D : public PhysicsPart<Collider2D> {
public:
    static constexpr const char* collisionName = "VantroEngine.Collision2D";

    static void Describe(Description<Collider2D>& type);

    Vector2 offset;
    bool isTrigger = false;  // Reports overlaps and stops nothing.

    // Its shape after `matrix`.
    std::vector<Convex> Pieces(const Matrix4& matrix) const;
    bool Overlaps(const Convex& worldArea) const;
    bool OverlapPoint(Vector2 worldPoint) const { return Overlaps({{worldPoint}}); }

private:
    virtual std::vector<Convex> LocalPieces() const = 0;
};

using Collision2D = CollisionWith<Collider2D>;

class BoxCollider2D : public Collider2D {
public:
    static void Describe(Description<BoxCollider2D>& type);

    Vector2 size{1};

private:
    std::vector<Convex> LocalPieces() const override { return {Convex::Box({}, size)}; }
};

class CircleCollider2D : public Collider2D {
public:
    static void Describe(Description<CircleCollider2D>& type);

    float radius = 0.5f;

private:
    std::vector<Convex> LocalPieces() const override { return {{{Vector2()}, radius}}; }
};

class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Description<PolygonCollider2D>& type);

    const std::vector<Vector2>& Points() const { return points_; }
    // The outline; it may be concave.
    void SetPoints(std::vector<Vector2> points);

private:
    std::vector<Convex> LocalPieces() const override { return triangles_; }

    std::vector<Vector2> points_;
    std::vector<Convex> triangles_;
};

}  // namespace vantro
