// The triangles of one UI element, in its own space.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/reflect/object.h"

namespace vantro {

struct UiVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv;
};

struct UiMesh {
    static void Describe(Description<UiMesh>& type);

    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;  // Three for each triangle.

    void Clear();
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Four vertices: top left, top right, bottom right, bottom left.
    void AddQuad(const Rect& rect, Color32 color, const Rect& uv = {0, 0, 1, 1});
    // A convex outline.
    void AddPolygon(std::span<const UiVertex> outline);

    // Keeps what lies on the side of the line through `point` that `normal` points to.
    void CutAlong(Vector2 point, Vector2 normal);
    void Append(const UiMesh& other);

    // Three vertices for each triangle, none shared.
    std::vector<UiVertex> TriangleStream() const;
    void SetTriangleStream(std::vector<UiVertex> stream);

    // Around all vertices; empty at the origin when there are none.
    Bounds GetBounds() const;
};

}  // namespace vantro
