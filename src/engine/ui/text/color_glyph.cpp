/*
 * Resizes a colour picture in two passes, first across and then down, through a buffer of the new
 * width and the old height. Weights works out once for each direction which source pixels a target
 * pixel takes and in what shares, and both passes only sum by them. The colours stay premultiplied
 * floats until the end, where they are divided by alpha and rounded. Both sizes must be above 0.
 */
#include "engine/ui/text/color_glyph.h"

#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace vantro {
namespace {

struct Weight {
    int from = 0;
    float share = 0;
};

// What each pixel of a row of `to` pixels takes from a row of `from`. Shrinking averages the pixels that it covers,
// which keeps thin lines; growing blends the two nearest, which keeps edges soft.
std::vector<std::vector<Weight>> Weights(int from, int to) {
    const float step = static_cast<float>(from) / static_cast<float>(to);
    std::vector<std::vector<Weight>> weights(to);
    for (int i = 0; i < to; ++i) {
        if (step >= 1) {
            const float begin = static_cast<float>(i) * step;
            const float end = begin + step;
            // From 3 pixels to 2 the step is 1.5, so the first takes pixel 0 with a share of 2/3
            // and pixel 1 with 1/3. The test against `from` stops a rounded `end` from reaching
            // past the row.
            for (int j = static_cast<int>(begin); j < from && static_cast<float>(j) < end; ++j) {
                const float covered = std::min(end, static_cast<float>(j + 1)) - std::max(begin, static_cast<float>(j));
                if (covered > 0) weights[i].push_back({j, covered / step});
            }
        } else {
            // Pixel centres are matched, not edges. From 2 pixels to 4, pixel 1 lies at 0.25 and
            // takes 0.75 of the left and 0.25 of the right. Pixel 0 lies at -0.25, where both
            // neighbours clamp to pixel 0 and the shares still add up to 1.
            const float center = (static_cast<float>(i) + 0.5f) * step - 0.5f;
            const float below = std::floor(center);
            const int left = std::clamp(static_cast<int>(below), 0, from - 1);
            const int right = std::clamp(static_cast<int>(below) + 1, 0, from - 1);
            weights[i] = {{left, 1 - (center - below)}, {right, center - below}};
        }
    }
    return weights;
}

}  // namespace

Bitmap ScaleColorGlyph(std::span<const uint8_t> bgra, int pitch, int fromWidth, int fromHeight, int width, int height) {
    // Premultiplied colours blend without dark fringes.
    std::vector<glm::vec4> rows(static_cast<size_t>(width) * fromHeight);
    const std::vector<std::vector<Weight>> across = Weights(fromWidth, width);
    for (int y = 0; y < fromHeight; ++y) {
        const uint8_t* line = bgra.data() + static_cast<ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            glm::vec4 sum(0);
            for (const Weight& weight : across[x]) {
                const uint8_t* pixel = line + 4 * weight.from;
                sum += weight.share * glm::vec4(pixel[2], pixel[1], pixel[0], pixel[3]);
            }
            rows[static_cast<size_t>(y) * width + x] = sum;
        }
    }

    Bitmap scaled(width, height);
    const std::vector<std::vector<Weight>> down = Weights(fromHeight, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            glm::vec4 sum(0);
            for (const Weight& weight : down[y])
                sum += weight.share * rows[static_cast<size_t>(weight.from) * width + x];
            const float alpha = std::min(sum.a, 255.0f);
            // A red of 100 at alpha 128 becomes 199. An alpha below one half is rounded to 0, and
            // dividing by it would only magnify rounding errors.
            const glm::vec3 color = alpha > 0.5f ? glm::vec3(sum) * (255 / alpha) : glm::vec3(255);
            const auto channel = [](float value) {
                return static_cast<uint8_t>(std::clamp(std::round(value), 0.0f, 255.0f));
            };
            scaled.At(x, height - 1 - y) = {channel(color.r), channel(color.g), channel(color.b), channel(alpha)};
        }
    }
    return scaled;
}

}  // namespace vantro
