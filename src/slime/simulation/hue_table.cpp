#include "slime/simulation/hue_table.h"

#include <bit>
#include <cstring>

#include "engine/base/error.h"
#include "engine/base/math.h"

namespace vantro {
namespace {

// Nothing below branches, so that the compiler can work on several pixels at once. That is why it does without the
// general conversions.

inline float Saturate(float value) {
    const float positive = value > 0 ? value : 0;
    return positive < 1 ? positive : 1;
}

inline Color Changed(const Hsv& entry, const Hsv& offset) {
    const float turned = entry.h + offset.h;
    const float sixths = 6 * (turned - (turned >= 1 ? 1.0f : 0.0f));
    const float value = Saturate(entry.v + offset.v);
    const float chroma = value * Saturate(entry.s + offset.s);
    // How far each channel falls short of the brightest depends on how far the hue is from that channel's own.
    return {value - chroma * Saturate(2 - std::abs(sixths - 3)), value - chroma * Saturate(std::abs(sixths - 2) - 1),
            value - chroma * Saturate(std::abs(sixths - 4) - 1), 1};
}

inline void Write(Color& pixel, const Color& color) {
    pixel = color;
}

inline void Write(Color32& pixel, const Color& color) {
    const auto byte = [](float channel) { return static_cast<uint32_t>(static_cast<int>(channel * 255 + 0.5f)); };
    static_assert(std::endian::native == std::endian::little);
    const uint32_t packed = byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | 0xFF000000;
    std::memcpy(static_cast<void*>(&pixel), &packed, sizeof pixel);
}

// Gives each of the pixels at the front of the list a block of `times` pixels, square if it can be. It works from the
// back, so that none is overwritten before it has been read.
template <class Pixel>
void Enlarge(std::span<Pixel> pixels, size_t smallWidth, size_t times) {
    const auto side = static_cast<size_t>(std::lround(std::sqrt(times)));
    const size_t blockHeight = side * side == times ? side : 1;
    const size_t blockWidth = times / blockHeight;
    const size_t width = smallWidth * blockWidth;
    for (size_t i = pixels.size(); i-- > 0;) {
        pixels[i] = pixels[i / width / blockHeight * smallWidth + i % width / blockWidth];
    }
}

template <class Pixel>
void RecolorFrom(const HueTable& table, std::span<Pixel> pixels, const HueChange& change) {
    const std::span<const Hsv> entries = table.entries;
    if (pixels.empty()) return;
    if (entries.empty() || pixels.size() % entries.size() != 0) table.FailPixelCount(pixels.size());

    const float turn = change.hue == HueChange::ownHue ? 0 : Repeat(change.hue - table.averageHue, 1);
    const Hsv offset{turn, change.saturation, change.value};
    for (size_t i = 0; i < entries.size(); ++i) Write(pixels[i], Changed(entries[i], offset));
    if (pixels.size() > entries.size()) Enlarge(pixels, table.width, pixels.size() / entries.size());
}

}  // namespace

HueChange HueChange::Toward(const Color& color) {
    const Hsv hsv = ToHsv(color);
    return {hsv.h, 2 * hsv.s - 1, 2 * hsv.v - 1};
}

HueTable HueTable::Of(std::span<const Color32> pixels, int width, float averageHue) {
    HueTable table{.width = static_cast<size_t>(width), .averageHue = averageHue};
    table.entries.reserve(pixels.size());
    for (const Color32 pixel : pixels) table.entries.push_back(ToHsv(ToColor(pixel)));
    return table;
}

void HueTable::Recolor(std::span<Color32> pixels, const HueChange& change) const {
    RecolorFrom(*this, pixels, change);
}

void HueTable::Recolor(std::span<Color> pixels, const HueChange& change) const {
    RecolorFrom(*this, pixels, change);
}

void HueTable::FailPixelCount(size_t count) const {
    throw Error("pixels array size differs from defaultHSVs ({} != {})", count, entries.size());
}

}  // namespace vantro
