// Recolours a picture while keeping its light and shade. The table holds the hue, saturation and value that each pixel
// had at first; a recolour turns all hues by one angle, so that their average lands on the hue asked for, and offsets
// the other two. It never changes the table, so recolours do not add up.
#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"

namespace vantro {

struct HueChange {
    static constexpr float ownHue = -1;

    // A colour of middling saturation and value changes only the hue; black and white give just that.
    static HueChange Toward(const Color& color);

    float hue = ownHue;
    float saturation = 0;  // Offsets, from -1 to 1.
    float value = 0;
};

struct HueTable {
    // `pixels` has `width` to a row.
    static HueTable Of(std::span<const Color32> pixels, int width, float averageHue);

    // Writes opaque pixels. They may be a whole multiple of the entries, as for a table made from a smaller copy of
    // the picture; any other number raises an `Error`, and nothing is written.
    void Recolor(std::span<Color32> pixels, const HueChange& change) const;
    void Recolor(std::span<Color> pixels, const HueChange& change) const;

    [[noreturn]] void FailPixelCount(size_t count) const;

    std::vector<Hsv> entries;
    size_t width = 0;
    float averageHue = 0;  // The hue of the picture's mean colour.
};

}  // namespace vantro
