// Draws a sprite in the world, with the default sprite material unless it is given another.
#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace vantro {

class SpriteRenderer : public Renderer {
public:
    static void Describe(Description<SpriteRenderer>& type);

    Ref<Sprite> sprite;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;

protected:
    void OnAttached() override;
    void Prepare(DrawItem& item) const override;
};

}  // namespace vantro
