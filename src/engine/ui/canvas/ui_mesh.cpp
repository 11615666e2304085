/*
 * Builds, cuts and joins the triangle lists of UI elements. Shapes are added as fans of triangles
 * that index into one shared vertex list, so whatever adds vertices must offset its indices by the
 * number already there. Cutting and outside editing go through a flat stream instead, with three
 * vertices of its own for each triangle.
 */
#include "engine/ui/canvas/ui_mesh.h"

#include <numeric>

#include "engine/reflect/describe.h"

namespace vantro {
namespace {

UiVertex Between(const UiVertex& from, const UiVertex& to, float t) {
    return {Lerp(from.position, to.position, t), ToColor32(Lerp(ToColor(from.color), ToColor(to.color), t)),
            Lerp(from.uv, to.uv, t)};
}

}  // namespace

void UiMesh::Describe(Description<UiMesh>& type) {
    type.Name("VantroEngine.UIMesh").Constructor<>();
    type.Property("vertexCount", [](UiMesh& self) { return self.vertices.size(); });
    type.Method("AddQuad", [](UiMesh& self, Rect rect, Color color) { self.AddQuad(rect, ToColor32(color)); });
}

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UiMesh::AddQuad(const Rect& rect, Color32 color, const Rect& uv) {
    // `at` runs from 0 to 1 across the rectangle with y upwards, and picks the same corner of
    // `uv`.
    const auto corner = [&](Vector2 at) {
        return UiVertex{{rect.Min() + rect.Size() * at, 0}, color, uv.Min() + uv.Size() * at};
    };
    AddPolygon(std::array{corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})});
}

void UiMesh::AddPolygon(std::span<const UiVertex> outline) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), outline.begin(), outline.end());
    // Four corners give the triangles 0 1 2 and 0 2 3, counted from `first`. Fewer than three give
    // none, though their vertices are still stored.
    for (uint32_t i = 2; i < outline.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

void UiMesh::CutAlong(Vector2 point, Vector2 normal) {
    // Positive on the kept side. Only its sign and ratios are used, so `normal` need not have
    // length 1.
    const auto side = [&](const UiVertex& vertex) { return glm::dot(Vector2(vertex.position) - point, normal); };
    const std::vector<UiVertex> stream = TriangleStream();
    Clear();
    for (size_t first = 0; first + 2 < stream.size(); first += 3) {
        std::vector<UiVertex> kept;
        for (size_t corner = 0; corner < 3; ++corner) {
            const UiVertex& from = stream[first + corner];
            const UiVertex& to = stream[first + (corner + 1) % 3];
            if (side(from) > 0) kept.push_back(from);
            // Sides of 3 and -1 put the new vertex at 3 / 4 of the edge. One side is above 0 and
            // the other is not, so the divisor is never 0.
            if ((side(from) > 0) != (side(to) > 0))
                kept.push_back(Between(from, to, side(from) / (side(from) - side(to))));
        }
        // A cut triangle leaves three or four corners, still convex, and one wholly outside leaves
        // none.
        AddPolygon(kept);
    }
}

void UiMesh::Append(const UiMesh& other) {
    // The indices go first, while the vertex count is still the offset they need.
    for (uint32_t index : other.indices) indices.push_back(static_cast<uint32_t>(vertices.size()) + index);
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

std::vector<UiVertex> UiMesh::TriangleStream() const {
    std::vector<UiVertex> stream;
    stream.reserve(indices.size());
    // An index past the last vertex throws here.
    for (uint32_t index : indices) stream.push_back(vertices.at(index));
    return stream;
}

void UiMesh::SetTriangleStream(std::vector<UiVertex> stream) {
    vertices = std::move(stream);
    // Vertices beyond the last whole triangle get no index: 7 vertices make 6 indices.
    indices.resize(vertices.size() / 3 * 3);
    std::iota(indices.begin(), indices.end(), 0);
}

Bounds UiMesh::GetBounds() const {
    if (vertices.empty()) return {};
    Vector3 min = vertices.front().position;
    Vector3 max = min;
    for (const UiVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromCorners(min, max);
}

}  // namespace vantro
