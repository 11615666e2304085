// Drawing straight into a render texture, without a camera or scene objects. Neither depth nor facing is tested.
#pragma once

#include <span>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"

namespace vantro {

struct ImmediateVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::white;
};

class Immediate {
public:
    // Positions are the target's pixels, from its TOP left with y growing downwards.
    explicit Immediate(RenderTexture& target);

    static void Describe(Description<Immediate>& type);

    // The positions at the target's four edges.
    void SetPixelSpace(float left, float right, float bottom, float top);

    // Colour, depth and stencil.
    void Clear(const Color& color);

    // The texture stands in for the material's main texture, with its top row at `area.y`. Without a material its
    // pixels replace the target's, alpha included.
    void DrawTexture(const Rect& area, Texture& texture, Material* material = nullptr);

    void DrawStrip(std::span<const ImmediateVertex> vertices, Material& material);
    // Four vertices each, in order around it. `texture` stands in for the material's main texture.
    void DrawQuads(std::span<const ImmediateVertex> vertices, Material& material, Texture* texture = nullptr);

private:
    void Draw(std::span<const ImmediateVertex> vertices, std::span<const int> triangles, Material& material,
              Texture* texture);

    Ref<RenderTexture> target_;
    Matrix4 projection_;
};

// Stretches `source` over all of `destination`, as `DrawTexture` does.
void Blit(Texture& source, RenderTexture& destination, Material* material = nullptr);

}  // namespace vantro
