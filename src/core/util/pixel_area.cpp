/*
 * Paints a square of pixels, clipped to the texture, and uploads it once at the end.
 */
#include "core/util/pixel_area.h"

#include <cstdint>

#include "engine/graphics/texture2d.h"

namespace vantro {

// In 64 bits, `center` plus or minus `size` cannot overflow. Centre 1 and size 2 on a width of 10
// cover x from 0 to 3.
void SetPixelArea(Texture2D& texture, Vector2 position, const Color& color, int size) {
    using Wide = glm::vec<2, int64_t>;
    const Wide center(TruncateToInt(position.x), TruncateToInt(position.y));
    const Wide first = glm::max(center - Wide(size), Wide(0));
    const Wide last = glm::min(center + Wide(size), Wide(texture.Width() - 1, texture.Height() - 1));
    // A square wholly off the texture leaves `first` beyond `last`, so nothing is painted.
    for (int64_t y = first.y; y <= last.y; ++y) {
        for (int64_t x = first.x; x <= last.x; ++x) texture.SetPixel(static_cast<int>(x), static_cast<int>(y), color);
    }
    texture.Apply();
}

}  // namespace vantro
