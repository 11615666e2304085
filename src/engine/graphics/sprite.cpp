/*
 * Works out a sprite's rectangle in three measures: pixels, texture coordinates and world units
 * around the pivot. `GetRect` is the source of the other two, and `GetMesh` builds a quad from
 * them that it keeps until one of them changes.
 */
#include "engine/graphics/sprite.h"

#include "engine/reflect/describe.h"

namespace vantro {

void Describe(Description<SpriteMeshType>& type) {
    type.Name("VantroEngine.SpriteMeshType")
        .Enumerators({{"FullRect", SpriteMeshType::FullRect}, {"Tight", SpriteMeshType::Tight}});
}

void Sprite::Describe(Description<Sprite>& type) {
    type.Name("VantroEngine.Sprite").Base<Object>();
    type.StaticMethod("Create", [](Texture2D& texture, std::optional<Rect> area, Vector2 pivot,
                                   float pixelsPerUnit) { return Create<Sprite>(texture, area, pivot, pixelsPerUnit); })
        .Defaults(Vector2(0.5f), defaultPixelsPerUnit);
    type.Field("texture", &Sprite::texture);
    type.Property("rect", &Sprite::GetRect, &Sprite::SetRect).Stored();
    type.Field("pivot", &Sprite::pivot);
    type.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
    type.Field("border", &Sprite::border);
    type.Property("bounds", &Sprite::GetBounds);
}

Sprite::Sprite(Texture2D& texture, std::optional<Rect> area, Vector2 pivot, float pixelsPerUnit)
    : texture(&texture), pivot(pivot), pixelsPerUnit(pixelsPerUnit), area_(area) {
    SetName(texture.Name());
    const Rect rect = GetRect();
    // Stated as what must hold, so that a NaN fails as well. Touching the texture's edges is
    // allowed.
    const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
                        rect.Max().x <= texture.Width() && rect.Max().y <= texture.Height();
    if (!inside) {
        throw Error("A sprite of {} x {} at ({}, {}) does not lie inside its texture of {} x {}", rect.width,
                    rect.height, rect.x, rect.y, texture.Width(), texture.Height());
    }
}

Rect Sprite::GetRect() const {
    // Without an area of its own the sprite follows the texture, whatever size that has at the
    // time.
    if (area_) return *area_;
    return texture ? Rect::FromCorners({0, 0}, Vector2(texture->Width(), texture->Height())) : Rect();
}

Rect Sprite::UvRect() const {
    if (!texture) return {0, 0, 1, 1};
    // In a texture of 128 x 64, an area of 64 x 32 at (0, 32) runs from (0, 0.5) to (0.5, 1).
    const Vector2 size(texture->Width(), texture->Height());
    return Rect::FromCorners(GetRect().Min() / size, GetRect().Max() / size);
}

Rect Sprite::LocalRect() const {
    // 200 x 100 pixels at 100 per unit measure 2 x 1. With the pivot at (0.5, 0) the rectangle
    // runs from (-1, 0) to (1, 1). Zero or a negative `pixelsPerUnit` counts as the default.
    const Vector2 size = GetRect().Size() / (pixelsPerUnit > 0 ? pixelsPerUnit : defaultPixelsPerUnit);
    return Rect::FromCorners(-pivot * size, (1.0f - pivot) * size);
}

Bounds Sprite::GetBounds() const {
    const Rect local = LocalRect();
    return Bounds::FromCorners({local.Min(), 0}, {local.Max(), 0});
}

Mesh& Sprite::GetMesh() {
    const std::pair shape(LocalRect(), UvRect());
    // The fields are public and change without notice, so the shape is compared on each call. A
    // change makes a new mesh instead of altering the old one.
    if (!mesh_ || shape != meshMadeFor_) {
        mesh_ = Mesh::Quad(shape.first, shape.second);
        meshMadeFor_ = shape;
    }
    return *mesh_;
}

}  // namespace vantro
