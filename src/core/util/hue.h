// Hues of colours and pictures, and the slime texture's way of naming a colour.
#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"

namespace vantro {

float GetColorHue(const Color& color);
// The hue of the mean colour, whatever the alphas; 0 for no pixels.
float GetAverageHue(std::span<const Color> pixels);
std::vector<Hsv> GetPixelHSVs(std::span<const Color> pixels);

// The slime's texture keeps saturation and value from -1 to 1.
Color ConvertSlimeTextureHSVToColor(float h, float s, float v);

}  // namespace vantro
