/*
 * Checks, cuts, shrinks and combines pictures whose pixels lie row by row in one array. Cropping
 * and pasting share `ClippedTo`, which keeps their row copies inside the target.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>

#include "engine/base/error.h"

namespace vantro {

// Clips both edges and takes the size from their difference, summing in 64 bits so that a far edge
// cannot overflow. In a picture 8 wide, x = -5 with width 10 becomes x = 0 with width 5; x = 20
// becomes x = 8 with width 0.
PixelRect PixelRect::ClippedTo(int pictureWidth, int pictureHeight) const {
    const auto clip = [](int64_t edge, int size) { return static_cast<int>(std::clamp<int64_t>(edge, 0, size)); };
    const int left = clip(x, pictureWidth);
    const int bottom = clip(y, pictureHeight);
    return {left, bottom, clip(int64_t{x} + width, pictureWidth) - left,
            clip(int64_t{y} + height, pictureHeight) - bottom};
}

void Bitmap::RequireSize(int width, int height) {
    // The product is evaluated only once both sides have passed their own limits.
    if (std::min(width, height) < 1 || std::max(width, height) > longestSide || width * height > mostPixels) {
        throw Error("A picture cannot be {} x {} pixels: each side is 1 to {}, with at most {} pixels in all", width,
                    height, longestSide, mostPixels);
    }
}

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
    RequireSize(width, height);
    pixels.assign(static_cast<size_t>(width) * height, fill);
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
    // An area that clipping changes reaches outside. An empty one at a valid place passes here,
    // but the constructor below refuses it.
    if (area.ClippedTo(width, height) != area) throw Error("The area does not lie inside the picture");
    Bitmap part(area.width, area.height);
    part.Paste(*this, -area.x, -area.y);
    return part;
}

// Averages blocks of 2 x 2 pixels, each channel by itself. An odd last row or column is left out,
// so width 5 gives 2; a side of 1 stays 1 and its only line is read twice.
Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(1, width / 2), std::max(1, height / 2));
    for (int y = 0; y < half.height; ++y) {
        const int above = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            const Color32 a = At(2 * x, 2 * y), b = At(right, 2 * y), c = At(2 * x, above), d = At(right, above);
            const auto mean = [&](uint8_t Color32::*channel) {
                // The sum is an `int`, so four bytes cannot wrap, and the 2 rounds to nearest: 0,
                // 0, 1, 1 gives 1.
                return static_cast<uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

// Overwrites without blending, alpha included. What hangs over the edges is cut off, and a part
// wholly outside changes nothing.
void Bitmap::Paste(const Bitmap& part, int x, int y) {
    const PixelRect area = PixelRect{x, y, part.width, part.height}.ClippedTo(width, height);
    if (area.IsEmpty()) return;
    for (int row = area.y; row < area.y + area.height; ++row) {
        // Steps back from picture to part coordinates: with x = -3 the copy starts at the part's
        // column 3.
        std::copy_n(&part.pixels[static_cast<size_t>(row - y) * part.width + (area.x - x)], area.width,
                    &At(area.x, row));
    }
}

void Bitmap::MakeOpaque() {
    for (Color32& pixel : pixels) pixel.a = 255;
}

}  // namespace vantro
