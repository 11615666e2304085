// A square dab of paint on a readable texture.
#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace vantro {

class Texture2D;

// Colours the pixel at `position` and `size` more on each side of it, as far as they are on the texture, and applies.
void SetPixelArea(Texture2D& texture, Vector2 position, const Color& color, int size);

}  // namespace vantro
