/*
 * Builds a table of HSV entries from a picture and writes recoloured pixels from it. Both Recolor
 * overloads go through RecolorFrom, which checks the pixel count, turns the wanted hue into an
 * offset and lets WriteChanged fill the front of the list. If there are more pixels than entries,
 * Enlarge then spreads that front part over the whole list in place.
 */
#include "slime/simulation/hue_table.h"

#include <bit>
#include <cstring>

#include "engine/base/error.h"
#include "engine/base/math.h"
#include "slime/simulation/float4.h"

namespace vantro {
namespace {

// Pixels are converted four at a time and without a branch, which is several times faster than the general conversion.
constexpr size_t lanes = 4;

// Each vector holds one channel of four pixels, not one pixel.
struct Rgb4 {
    Float4 r, g, b;
};

[[gnu::always_inline]] inline Rgb4 Changed(const Hsv* four, const Hsv& offset) {
    const auto moved = [&](float Hsv::*part) {
        return Float4{four[0].*part, four[1].*part, four[2].*part, four[3].*part} + offset.*part;
    };
    const Float4 hue = moved(&Hsv::h);
    // One subtraction is enough because an entry's hue and the turn are each at most one full
    // circle. A hue of 0.75 turned by 0.5 gives 1.25, then 0.25, or 1.5 sixths: red loses half the
    // chroma, green none and blue all of it.
    const Float4 sixths = 6 * (hue - Masked(Float4{1, 1, 1, 1}, hue >= 1));
    const Float4 value = Saturate(moved(&Hsv::v));
    const Float4 chroma = value * Saturate(moved(&Hsv::s));
    // A channel is dimmed the more, the farther the hue is from its own.
    return {value - chroma * Saturate(2 - Abs(sixths - 3)), value - chroma * Saturate(Abs(sixths - 2) - 1),
            value - chroma * Saturate(Abs(sixths - 4) - 1)};
}

inline void Write(Color* four, const Rgb4& color) {
    for (size_t lane = 0; lane < lanes; ++lane) four[lane] = {color.r[lane], color.g[lane], color.b[lane], 1};
}

inline void Write(Color32* four, const Rgb4& color) {
    static_assert(std::endian::native == std::endian::little);
    // The conversion truncates, so adding 0.5 rounds to nearest: 0.5 becomes 128. A channel of 1
    // gives 255.5 and so 255, which never spills into the next byte.
    const auto bytes = [](Float4 channel) { return __builtin_convertvector(channel * 255 + 0.5f, Mask4); };
    const Mask4 packed = bytes(color.r) | bytes(color.g) << 8 | bytes(color.b) << 16 | 0xFF << 24;
    std::memcpy(static_cast<void*>(four), &packed, sizeof packed);
}

template <class Pixel>
void WriteChanged(std::span<Pixel> pixels, std::span<const Hsv> entries, Hsv offset) {
    size_t i = 0;
    for (; i + lanes <= entries.size(); i += lanes) Write(&pixels[i], Changed(&entries[i], offset));
    // Up to three entries are left over. Each is padded to a full group, so that nothing is read
    // or written past the end, and only the first lane is kept.
    for (; i < entries.size(); ++i) {
        const Hsv padded[lanes] = {entries[i]};
        Pixel changed[lanes];
        Write(changed, Changed(padded, offset));
        pixels[i] = changed[0];
    }
}

// Gives each of the pixels at the front of the list a block of `times` pixels, square if it can be. It works from the
// back, so that none is overwritten before it has been read.
template <class Pixel>
void Enlarge(std::span<Pixel> pixels, size_t smallWidth, size_t times) {
    const auto side = static_cast<size_t>(std::lround(std::sqrt(times)));
    // Four pixels to an entry make a block of 2 by 2; three are no square and make a strip 3 wide
    // and 1 high.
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
    // The test for an empty table must come first, since the remainder would otherwise divide by
    // zero.
    if (entries.empty() || pixels.size() % entries.size() != 0) table.FailPixelCount(pixels.size());

    // An average of 0.9 and a wanted hue of 0.1 differ by -0.8, which wraps to a turn of 0.2. With
    // ownHue the hues stay, but the saturation and value offsets still apply.
    const float turn = change.hue == HueChange::ownHue ? 0 : Repeat(change.hue - table.averageHue, 1);
    WriteChanged(pixels, entries, {turn, change.saturation, change.value});
    if (pixels.size() > entries.size()) Enlarge(pixels, table.width, pixels.size() / entries.size());
}

}  // namespace

HueChange HueChange::Toward(const Color& color) {
    const Hsv hsv = ToHsv(color);
    // Stretches 0..1 to -1..1, so a saturation of 0.75 becomes an offset of 0.5. White gives -1
    // and 1, which Saturate later clamps to no saturation and full value for any entry.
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
