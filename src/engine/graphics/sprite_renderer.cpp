/*
 * Fills a draw item from a sprite, with its mesh, its texture and the tint, and starts out with
 * the default sprite material.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/reflect/describe.h"

namespace vantro {

void SpriteRenderer::Describe(Description<SpriteRenderer>& type) {
    type.Name("VantroEngine.SpriteRenderer").Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("color", &SpriteRenderer::color);
    type.Field("flipX", &SpriteRenderer::flipX);
    type.Field("flipY", &SpriteRenderer::flipY);
}

void SpriteRenderer::OnAttached() {
    SetSharedMaterial(&Material::DefaultSprite());
}

void SpriteRenderer::Prepare(DrawItem& item) const {
    // Leaves the item without a mesh, which makes `AppendDraws` skip it.
    if (!sprite || !sprite->texture) return;
    item.mesh = &sprite->GetMesh();
    item.mainTexture = sprite->texture;
    item.tint = color;
    // Negating a column of the matrix mirrors the sprite around its pivot and leaves the mesh,
    // which other renderers share, as it is.
    if (flipX) item.model[0] = -item.model[0];
    if (flipY) item.model[1] = -item.model[1];
}

}  // namespace vantro
