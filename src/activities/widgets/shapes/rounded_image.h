// A rectangle with rounded corners, as a mesh of its own: it needs no sprite, and shows any texture. Its size is its
// own setting, not its rectangle's. Mesh effects do not reach it.
#pragma once

#include "engine/graphics/texture.h"
#include "engine/ui/canvas/smooth_rim.h"
#include "engine/ui/graphic/graphic.h"

namespace vantro {

class RoundedImage : public Graphic, public SmoothedFan {
public:
    static constexpr int mostCornerVertices = 1000;

    static void Describe(Description<RoundedImage>& type);

    // A change of these shows at the next `UpdateMesh` or rebuild.
    float roundEdges = 0.25f;  // The corners' radius, in hundreds of units.
    bool enableLeftTop = true;
    bool enableRightTop = true;
    bool enableLeftBottom = true;
    bool enableRightBottom = true;
    int cornerVertexCount = 8;
    bool createUv = true;

    // If either side is negative, the shape is twice the rectangle's size delta.
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { SetShape(size_, size); }
    Texture* MainTexture() const override { return texture_; }
    void SetTexture(Texture* texture);

    void UpdateMesh();
    void Rebuild(CanvasUpdate stage) override;

protected:
    void OnPopulateMesh(UiMesh&) override {}

private:
    // Around the shape's middle, clockwise from the start of the top left corner.
    std::vector<Vector2> Rim(Vector2 extents) const;

    Ref<Texture> texture_;
    Vector2 size_{500};
};

}  // namespace vantro
