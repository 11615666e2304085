/*
 * Builds tweens that write a sprite renderer's `color` through one shared setter, either the whole
 * colour or just its alpha.
 */
#include "engine/graphics/sprite_tweens.h"

namespace vantro {
namespace {

void SetColor(SpriteRenderer& renderer, Color color) {
    renderer.color = color;
}

}  // namespace

Tween TweenColor(SpriteRenderer& renderer, Color color, float seconds) {
    return TweenTo(renderer, &SpriteRenderer::color, &SetColor, color, seconds);
}

Tween TweenFade(SpriteRenderer& renderer, float alpha, float seconds) {
    return TweenAlpha(renderer, &SpriteRenderer::color, &SetColor, alpha, seconds);
}

}  // namespace vantro
