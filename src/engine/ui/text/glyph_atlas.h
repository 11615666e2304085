// The one texture that holds every glyph in use, so that all text can share a draw. When it is full it starts again,
// larger while it may, and the texts must ask for their glyphs anew. A glyph is white for the text to tint, or an emoji
// in its own colours.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "engine/graphics/texture2d.h"
#include "engine/ui/text/font_family.h"

namespace vantro {

struct AtlasGlyph {
    Rect area;  // In pixels from the pen.
    Rect uv;
};

class GlyphAtlas {
public:
    static constexpr float largestEm = 256;  // In pixels. Larger text is magnified.
    // A glyph is kept for this many pen positions within a pixel, which makes spacing even without blurring.
    static constexpr int phases = 3;

    // Empty when one frame needs more glyphs than the largest texture holds.
    AtlasGlyph Get(const Glyph& glyph, float pixelsPerEm, int phase);

    // Rises whenever what `Get` gave before is no longer good.
    int Generation() const { return generation_; }

    Texture2D& GetTexture();
    // Lets the glyphs added so far be drawn.
    void Flush();

private:
    static constexpr int firstSide = 512;
    static constexpr int largestSide = 2048;

    std::optional<AtlasGlyph> Add(const GlyphBitmap& bitmap);
    bool StartAgain();
    void Clear(int side);

    std::map<std::tuple<const Font*, unsigned, float, int, float>, AtlasGlyph> glyphs_;
    Bitmap pixels_;
    Ref<Texture2D> texture_;
    bool changed_ = false;
    PixelRect shelf_;  // The row being filled; `width` is how much of it is taken.
    int generation_ = 0;
    int64_t emptiedInFrame_ = -1;
};

}  // namespace vantro
