#include "core/util/hue.h"

#include <algorithm>

#include "engine/base/math.h"

namespace vantro {

float GetColorHue(const Color& color) {
    return ToHsv(color).h;
}

float GetAverageHue(std::span<const Color> pixels) {
    if (pixels.empty()) return 0;
    // In doubles: a float stops counting small additions long before the end of a large picture.
    glm::dvec3 sum;
    for (const Color& pixel : pixels) sum += glm::dvec3(pixel.r, pixel.g, pixel.b);
    const Vector3 mean(sum / static_cast<double>(pixels.size()));
    return GetColorHue({mean.r, mean.g, mean.b, 1});
}

std::vector<Hsv> GetPixelHSVs(std::span<const Color> pixels) {
    std::vector<Hsv> hsvs(pixels.size());
    std::ranges::transform(pixels, hsvs.begin(), ToHsv);
    return hsvs;
}

Color ConvertSlimeTextureHSVToColor(float h, float s, float v) {
    return FromHsv({h, (s + 1) / 2, (v + 1) / 2});
}

}  // namespace vantro
