// The tweens of a sprite renderer's colour.
#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/tween/tween.h"

namespace vantro {

Tween TweenColor(SpriteRenderer& renderer, Color color, float seconds);
Tween TweenFade(SpriteRenderer& renderer, float alpha, float seconds);

}  // namespace vantro
