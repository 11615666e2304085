// A rectangle of a texture, with a pivot and a size in the world.
#pragma once

#include <optional>

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture2d.h"

namespace vantro {

// Loaders pass it on from scripts. Both kinds look the same, so every sprite is drawn as its full rectangle.
enum class SpriteMeshType { FullRect, Tight };
void Describe(Description<SpriteMeshType>& type);

class Sprite : public Object {
public:
    static constexpr float defaultPixelsPerUnit = 100;

    Sprite() = default;
    // Named like the texture. Without an area it shows all of it; one that is not inside it raises an `Error`.
    explicit Sprite(Texture2D& texture, std::optional<Rect> area = {}, Vector2 pivot = {0.5f, 0.5f},
                    float pixelsPerUnit = defaultPixelsPerUnit);

    static void Describe(Description<Sprite>& type);

    Ref<Texture2D> texture;
    Vector2 pivot{0.5f};  // As a share of the rectangle.
    float pixelsPerUnit = defaultPixelsPerUnit;
    Vector4 border;  // What slicing leaves unstretched, in pixels: left, bottom, right, top.

    // In the texture's pixels, from the bottom left.
    Rect GetRect() const;
    void SetRect(const Rect& area) { area_ = area; }
    Rect UvRect() const;
    // In world units, around the pivot.
    Rect LocalRect() const;
    Bounds GetBounds() const;

    // Shared by all who draw the sprite.
    Mesh& GetMesh();

private:
    std::optional<Rect> area_;
    Ref<Mesh> mesh_;
    std::pair<Rect, Rect> meshMadeFor_;
};

}  // namespace vantro
