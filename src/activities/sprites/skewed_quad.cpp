/*
 * Builds a four-cornered mesh from a sprite, a shape, a rotation and a colour. `Refresh` gathers
 * these into `Inputs` and calls `Write` only if they differ from those last written, so calling it
 * in every frame is cheap.
 */
#include "activities/sprites/skewed_quad.h"

#include <array>

namespace vantro {
namespace {

constexpr float steepestSkew = 2;
constexpr float leanAtQuarterTurn = 0.05f;  // As a share of the size.

// Corners run clockwise from the top right, and the two triangles share the diagonal from (0, 0)
// to (1, 1).
constexpr std::array corners{Vector2(1, 1), Vector2(1, 0), Vector2(0, 0), Vector2(0, 1)};
constexpr std::array triangles{0, 1, 2, 2, 3, 0};

}  // namespace

void SkewedQuad::SetSkew(int axis, float skew) {
    if (std::abs(skew) <= steepestSkew) shape.skew[axis] = skew;
}

// Without a textured sprite the size stays zero and the quad shrinks to a point. The first call
// writes in any case, as an empty `written_` equals no inputs.
bool SkewedQuad::Refresh(const Transform& transform, const Color& color) {
    shape.pivot = {Clamp01(shape.pivot.x), Clamp01(shape.pivot.y)};
    Inputs inputs{.shape = shape, .color = color};
    if (sprite && sprite->texture) {
        inputs.size = sprite->GetRect().Size() * unitsPerPixel_;
        inputs.uv = sprite->UvRect();
    }
    if (shape.rotatePerspective) {
        const Vector2 turn = glm::sin(glm::radians(Vector2(transform.LocalEulerAngles())));
        inputs.lean = turn * leanAtQuarterTurn * shape.perspectiveRange;
    }

    if (inputs == written_) return false;
    Write(inputs);
    // Must follow `Write`, which may create the mesh through `GetMesh` and so reset `written_`.
    written_ = inputs;
    return true;
}

Mesh& SkewedQuad::GetMesh() {
    if (!mesh_) {
        mesh_ = Create<Mesh>();
        written_.reset();
    }
    return *mesh_;
}

// Works in shares of the size and scales last. With a central pivot and a skew of (1, 0), the top
// right corner goes from (0.5, 0.5) to (1, 0.5).
void SkewedQuad::Write(const Inputs& inputs) {
    std::array<Vector3, corners.size()> vertices;
    std::array<Vector2, corners.size()> uvs;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2 flat = corners[i] - inputs.shape.pivot;
        const Vector2 sheared = flat + inputs.shape.skew * Vector2(flat.y, flat.x);
        // The two diagonals lean opposite ways, which makes a trapezium.
        const Vector2 lean = inputs.lean * (corners[i].x == corners[i].y ? Vector2(-1, 1) : Vector2(1, -1));
        vertices[i] = Vector3((sheared + lean) * inputs.size, 0);
        if (inputs.uv) uvs[i] = inputs.uv->Min() + corners[i] * inputs.uv->Size();
    }

    Mesh& mesh = GetMesh();
    mesh.SetVertices(vertices);
    if (inputs.uv) mesh.SetUvs(uvs);
    mesh.SetColors(std::array{inputs.color, inputs.color, inputs.color, inputs.color});
    mesh.SetTriangles(triangles);
    mesh.RecalculateNormals();
}

}  // namespace vantro
