#include "engine/ui/graphic/raw_image.h"

#include "engine/graphics/texture.h"

namespace vantro {

void RawImage::Describe(Description<RawImage>& type) {
    type.Name("VantroEngine.RawImage").Base<Graphic>();
    type.Property("texture", &RawImage::MainTexture, &RawImage::SetTexture).Stored();
    type.Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect).Stored();
}

Texture* RawImage::MainTexture() const {
    return texture_;
}

void RawImage::SetTexture(Texture* texture) {
    texture_ = texture;
    SetMaterialDirty();
}

void RawImage::SetNativeSize() {
    if (texture_) SetFixedSize(Vector2(texture_->Width(), texture_->Height()) * uvRect_.Size());
}

void RawImage::OnPopulateMesh(UiMesh& mesh) {
    mesh.AddQuad(GetRectTransform().GetRect(), ToColor32(GetColor()), uvRect_);
}

}  // namespace vantro
