/*
 * Checks the sheet's point counts and derives its triangle list and texture coordinates, both in
 * the vertex order that vi defines.
 */
#include "slime/simulation/grid.h"

#include "engine/base/error.h"

namespace vantro {

void SlimeGrid::RequireUsable() const {
    for (const int count : {meshXPointCount, meshYPointCount}) {
        if (count >= minPointCount && count <= maxPointCount) continue;
        throw Error("meshXPointCount and meshYPointCount must be from {} to {}, not {} and {}", minPointCount,
                    maxPointCount, meshXPointCount, meshYPointCount);
    }
}

std::vector<int> SlimeGrid::Triangles() const {
    std::vector<int> corners;
    for (int y = 0; y + 1 < meshYPointCount; ++y) {
        for (int x = 0; x + 1 < meshXPointCount; ++x) {
            // Both triangles share the diagonal and run clockwise with y up; reversing one would
            // turn its face away. 41 by 41 points give 1600 cells and 9600 indices.
            corners.insert(corners.end(), {vi(x, y), vi(x, y + 1), vi(x + 1, y + 1)});
            corners.insert(corners.end(), {vi(x + 1, y + 1), vi(x + 1, y), vi(x, y)});
        }
    }
    return corners;
}

std::vector<Vector2> SlimeGrid::TextureCoordinates() const {
    // One cell fewer than points, so the last column lands on exactly 1. RequireUsable's minimum
    // of 2 keeps this from being zero.
    const Vector2 cells(meshXPointCount - 1, meshYPointCount - 1);
    std::vector<Vector2> coordinates;
    for (int y = 0; y < meshYPointCount; ++y) {
        for (int x = 0; x < meshXPointCount; ++x) coordinates.push_back(Vector2(x, y) / cells);
    }
    return coordinates;
}

}  // namespace vantro
