/*
 * Feeds a `SkewedQuad` to the canvas renderer. `LateUpdate` refreshes the quad and marks the
 * vertices dirty when it has changed; the rebuild that follows hands over the mesh. Setting a
 * sprite marks everything dirty, as the texture changes as well.
 */
#include "activities/sprites/skewed_graphic.h"

namespace vantro {

void USpriteFenu::Describe(Description<USpriteFenu>& type) {
    const auto getSprite = [](USpriteFenu& self) { return self.quad_.sprite; };

    type.Name("USpriteFenu").Base<Graphic>();
    SkewedQuad::DescribeShape(type);
    type.Property("sprite", getSprite, &USpriteFenu::SetSprite).Stored();
}

void USpriteFenu::SetSprite(Sprite* sprite) {
    if (sprite == quad_.sprite) return;
    quad_.sprite = sprite;
    if (sprite) GetRectTransform().SetSizeDelta(sprite->GetRect().Size());
    SetAllDirty();
}

Texture* USpriteFenu::MainTexture() const {
    return quad_.sprite && quad_.sprite->texture ? quad_.sprite->texture.Get() : &Texture2D::White();
}

void USpriteFenu::Rebuild(CanvasUpdate stage) {
    Graphic::Rebuild(stage);
    if (stage != CanvasUpdate::PreRender || GetRenderer().culled) return;
    // Refreshed here too, so that the mesh handed over is current even if settings changed after
    // `LateUpdate`.
    quad_.Refresh(GetTransform(), GetColor());
    GetRenderer().SetMesh(&quad_.GetMesh());
}

void USpriteFenu::LateUpdate() {
    if (quad_.Refresh(GetTransform(), GetColor())) SetVerticesDirty();
    GetRectTransform().SetSizeDelta(Vector2(quad_.GetMesh().GetBounds().Size()));
}

}  // namespace vantro
