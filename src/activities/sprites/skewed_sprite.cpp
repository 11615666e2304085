/*
 * Keeps the mesh filter and mesh renderer on its object in step with a `SkewedQuad`. The sprite,
 * material and sorting setters act at once, while the mesh, material and texture are also applied
 * again in every `LateUpdate`.
 */
#include "activities/sprites/skewed_sprite.h"

namespace vantro {

void USprite::Describe(Description<USprite>& type) {
    const auto getSprite = [](USprite& self) { return self.quad_.sprite; };

    type.Name("USprite").Base<Component>();
    SkewedQuad::DescribeShape(type);
    type.Field("color", &USprite::color);
    type.Property("sprite", getSprite, &USprite::SetSprite).Stored();
    type.Property("material", &USprite::material_, &USprite::SetMaterial).Stored();
    type.Property("sortingLayerName", &USprite::sortingLayerName_, &USprite::SetSortingLayerName).Stored();
    type.Property("sortingOrder", &USprite::sortingOrder_, &USprite::SetSortingOrder).Stored();
    type.Property("meshRenderer", &USprite::GetMeshRenderer);
    type.Property("meshFilter", &USprite::GetMeshFilter);
}

void USprite::SetSprite(Sprite* sprite) {
    if (sprite == quad_.sprite) return;
    quad_.sprite = sprite;
    Refresh();
}

void USprite::SetMaterial(Material* material) {
    // Keeps the null, so the property still reads as unset while the renderer draws with the
    // default.
    material_ = material;
    GetMeshRenderer().SetSharedMaterial(material ? material : &Material::DefaultSprite());
}

void USprite::SetSortingLayerName(std::string name) {
    GetMeshRenderer().sortingLayerName = sortingLayerName_ = std::move(name);
}

void USprite::SetSortingOrder(int order) {
    GetMeshRenderer().sortingOrder = sortingOrder_ = order;
}

void USprite::OnAttached() {
    // Called for their side effect: each getter adds its component if the object lacks it.
    GetMeshFilter();
    GetMeshRenderer();
}

void USprite::Refresh() {
    // `GetMesh` comes before `quad_.Refresh`: if it has to create the mesh it forgets the written
    // inputs, and the refresh below then fills the new one.
    GetMeshFilter().mesh = &quad_.GetMesh();
    SetMaterial(material_);
    if (quad_.sprite) GetMeshRenderer().properties.SetTexture(mainTextureProperty, quad_.sprite->texture);
    quad_.Refresh(GetTransform(), color);
}

}  // namespace vantro
