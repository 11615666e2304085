/*
 * Builds a fan of triangles around the middle of the shape and gives it straight to the renderer.
 * `Rim` lists the outline corner by corner, and `UpdateMesh` adds the hub, the colour and the
 * texture coordinates. That happens in the rebuild before rendering, or on a direct call; a new
 * texture only marks the material dirty.
 */
#include "activities/widgets/shapes/rounded_image.h"

#include <utility>

namespace vantro {
namespace {

constexpr float unitsPerRoundEdge = 100;

// From 0 to 1 across the shape; the middle along a side that has no length.
Vector2 UvAt(Vector2 point, Vector2 extents) {
    const Vector2 share(extents.x != 0 ? point.x / extents.x : 0, extents.y != 0 ? point.y / extents.y : 0);
    return share * 0.5f + 0.5f;
}

}  // namespace

void RoundedImage::Describe(Description<RoundedImage>& type) {
    using Self = RoundedImage;
    type.Name("RoundedImage").Base<Graphic>();
    type.Property("texture", &Self::MainTexture, &Self::SetTexture).Stored();
    type.Property("Size", &Self::Size, &Self::SetSize).Stored();
    type.Field("RoundEdges", &Self::roundEdges);
    type.Field("enableLeftTop", &Self::enableLeftTop);
    type.Field("enableRightTop", &Self::enableRightTop);
    type.Field("enableLeftBottom", &Self::enableLeftBottom);
    type.Field("enableRightBottom", &Self::enableRightBottom);
    type.Field("CornerVertexCount", &Self::cornerVertexCount);
    type.Field("CreateUV", &Self::createUv);
    type.Method("UpdateMesh", &Self::UpdateMesh);
}

void RoundedImage::SetTexture(Texture* texture) {
    texture_ = texture;
    SetMaterialDirty();
}

void RoundedImage::UpdateMesh() {
    // The field itself is corrected, and has to be before `Rim` runs, which divides by the count
    // less one.
    cornerVertexCount = std::clamp(cornerVertexCount, 2, mostCornerVertices);
    const RectTransform& rect = GetRectTransform();
    const Vector2 extents = size_.x < 0 || size_.y < 0 ? rect.SizeDelta() : size_ * 0.5f;
    // The mesh is laid out from the pivot: with extents of 250 and a pivot of (0, 0), the middle
    // is at (250, 250).
    const Vector2 middle = 2.0f * extents * (0.5f - rect.Pivot());
    const Color32 color = ToColor32(GetColor());

    UiMesh mesh;
    const auto addVertex = [&](Vector2 point) {
        mesh.vertices.push_back({{middle + point, 0}, color, createUv ? UvAt(point, extents) : Vector2(0)});
    };
    addVertex({0, 0});
    for (const Vector2& point : Rim(extents)) addVertex(point);
    const auto rimCount = static_cast<uint32_t>(mesh.vertices.size() - 1);
    // The rim starts at vertex 1. With 32 rim vertices, the last triangle is (0, 32, 1), which
    // closes the outline.
    for (uint32_t i = 1; i <= rimCount; ++i) mesh.AddTriangle(0, i, i % rimCount + 1);
    GetRenderer().SetMesh(std::move(mesh));
}

void RoundedImage::Rebuild(CanvasUpdate stage) {
    Graphic::Rebuild(stage);
    if (stage == CanvasUpdate::PreRender && !GetRenderer().culled) UpdateMesh();
}

std::vector<Vector2> RoundedImage::Rim(Vector2 extents) const {
    std::vector<Vector2> rim;
    Vector2 from(-1, 0);
    // The order has to stay clockwise from the top left, in step with the turns of `from`.
    for (const bool rounded : {enableLeftTop, enableRightTop, enableRightBottom, enableLeftBottom}) {
        // The arc turns a quarter clockwise, from facing `from` to facing `to`.
        const Vector2 to(from.y, -from.x);
        const float radius = rounded ? roundEdges * unitsPerRoundEdge : 0;
        // At the top left, extents of 250 and a radius of 25 give the center (-225, 225) and an
        // arc from (-250, 225) to (-225, 250). A corner that is not rounded has all its points on
        // one spot, so the number of vertices stays the same.
        const Vector2 center = (from + to) * (extents - radius);
        for (int i = 0; i < cornerVertexCount; ++i) {
            const float angle = static_cast<float>(i) / static_cast<float>(cornerVertexCount - 1) * pi / 2;
            rim.push_back(center + (from * std::cos(angle) + to * std::sin(angle)) * radius);
        }
        from = to;
    }
    return rim;
}

}  // namespace vantro
