// Turns draw items into OpenGL calls. It sets again only what differs from the item before, so many items with one
// material cost little more than their triangles.
#pragma once

#include <span>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/draw_item.h"

namespace vantro {

class Light;
class RenderTexture;

// From where, and in what light, items are seen.
struct DrawView {
    Matrix4 viewProjection{1};
    Vector4 eye{0, 0, -1, 0};  // A point, or with a w of 0 the direction towards a viewer who is infinitely far.
    Color ambient = Color::white;
    std::span<Light* const> lights;
    bool flat = true;  // Neither depth nor facing is tested.
};

// In the order given, into that part of the target.
void DrawItems(std::span<const DrawItem> items, const DrawView& view, RenderTexture& target,
               std::optional<PixelRect> viewport = {});

}  // namespace vantro
