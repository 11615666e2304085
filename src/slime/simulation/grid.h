// The sheet that a slime is made of: a rectangle of vertices in the host's xy plane, centred on the host. Vertices are
// numbered row by row from the bottom left, and each cell is cut into two triangles along its rising diagonal.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace vantro {

struct SlimeGrid {
    static constexpr int minPointCount = 2;
    static constexpr int maxPointCount = 512;

    int meshXPointCount = 41;
    int meshYPointCount = 41;
    float xSize = 10;
    float ySize = 10;

    int vi(int x, int y) const { return x + y * meshXPointCount; }
    int VertexCount() const { return meshXPointCount * meshYPointCount; }
    glm::ivec2 Middle() const { return {meshXPointCount / 2, meshYPointCount / 2}; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < meshXPointCount && y < meshYPointCount; }
    bool IsBorder(int x, int y) const { return !Contains(x - 1, y - 1) || !Contains(x + 1, y + 1); }

    // Raises an `Error` unless a sheet can be built from these counts.
    void RequireUsable() const;

    // Three vertices each, facing the viewer.
    std::vector<int> Triangles() const;
    // The texture stretched once over the whole sheet.
    std::vector<Vector2> TextureCoordinates() const;
};

// The six vertices that share a triangle with one in their middle, clockwise.
struct Neighbours {
    // Of an inner vertex, given by its place in a list of positions with `columns` to a row.
    static Neighbours Of(const Vector3* vertex, int columns) {
        return {vertex[1], vertex[-columns], vertex[-columns - 1], vertex[-1], vertex[columns], vertex[columns + 1]};
    }

    const Vector3& right;
    const Vector3& down;
    const Vector3& downLeft;
    const Vector3& left;
    const Vector3& up;
    const Vector3& upRight;
};

}  // namespace vantro
