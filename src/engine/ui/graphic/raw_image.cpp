/*
 * Draws a whole texture as one quad over the rectangle, with the texture reaching the renderer
 * through MainTexture when the material is rebuilt.
 */
#include "engine/ui/graphic/raw_image.h"

#include "engine/graphics/texture.h"

namespace vantro {

void RawImage::Describe(Description<RawImage>& type) {
    type.Name("VantroEngine.RawImage").Base<Graphic>();
    type.Property("texture", &RawImage::MainTexture, &RawImage::SetTexture).Stored();
}

Texture* RawImage::MainTexture() const {
    return texture_;
}

void RawImage::SetTexture(Texture* texture) {
    texture_ = texture;
    // The quad covers the full texture whatever its size, so the vertices stay as they are.
    SetMaterialDirty();
}

void RawImage::SetNativeSize() {
    if (texture_) SetFixedSize(Vector2(texture_->Width(), texture_->Height()));
}

void RawImage::OnPopulateMesh(UiMesh& mesh) {
    mesh.AddQuad(GetRectTransform().GetRect(), ToColor32(GetColor()), {0, 0, 1, 1});
}

}  // namespace vantro
