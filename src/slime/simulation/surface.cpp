#include "slime/simulation/surface.h"

#include <limits>

#include "slime/simulation/float4.h"

namespace vantro {
namespace {

// The triangles around a vertex fill a hexagon, so their summed areas are those of two quadrilaterals: a cross product
// of diagonals each.
[[gnu::always_inline]] inline Vector3 NormalWithin(const Neighbours& n) {
    const Float4 right = Widen(n.right);
    const Float4 left = Widen(n.left);
    const Float4 area =
        Cross(Widen(n.downLeft) - right, left - Widen(n.down)) + Cross(Widen(n.up) - right, Widen(n.upRight) - left);
    const Float4 squares = area * area;
    const Float4 normal = area / std::sqrt(squares[0] + squares[1] + squares[2] + std::numeric_limits<float>::min());
    return {normal[0], normal[1], -std::abs(normal[2])};
}

// The vertex stands in for the neighbours that it lacks, whose triangles then have no area.
Vector3 BorderNormal(const SoftBody& body, int x, int y) {
    const auto at = [&](int dx, int dy) -> const Vector3& {
        return body
            .meshPointPos[body.grid.Contains(x + dx, y + dy) ? body.grid.vi(x + dx, y + dy) : body.grid.vi(x, y)];
    };
    return NormalWithin({at(1, 0), at(0, -1), at(-1, -1), at(-1, 0), at(0, 1), at(1, 1)});
}

}  // namespace

void UpdateNormals(SoftBody& body) {
    const int columns = body.grid.meshXPointCount;
    const int rows = body.grid.meshYPointCount;
    const Vector3* const positions = body.meshPointPos.data();
    Vector3* const normals = body.normals.data();

    // One straight run. What it writes at the ends of rows is put right below.
    for (int i = columns + 1; i < columns * (rows - 1) - 1; ++i) {
        normals[i] = NormalWithin(Neighbours::Of(positions + i, columns));
    }
    for (int x = 0; x < columns; ++x) {
        for (const int y : {0, rows - 1}) normals[body.grid.vi(x, y)] = BorderNormal(body, x, y);
    }
    for (int y = 0; y < rows; ++y) {
        for (const int x : {0, columns - 1}) normals[body.grid.vi(x, y)] = BorderNormal(body, x, y);
    }
}

bool Refract(SoftBody& body, float level) {
    if (level == 0 && !body.isRefractionChanged) return false;
    body.isRefractionChanged = level != 0;

    const SlimeGrid grid = body.grid;
    const Vector2 size(grid.xSize, grid.ySize);
    for (int y = 0; y < grid.meshYPointCount; ++y) {
        for (int x = 0; x < grid.meshXPointCount; ++x) {
            const Vector3& position = body.meshPointPos[grid.vi(x, y)];
            const Vector2 slope(position.z - body.meshPointPos[grid.vi(std::max(x - 1, 0), y)].z,
                                position.z - body.meshPointPos[grid.vi(x, std::max(y - 1, 0))].z);
            body.uvs[grid.vi(x, y)] = (Vector2(position) + size / 2.0f) / size - slope * level;
        }
    }
    return true;
}

}  // namespace vantro
