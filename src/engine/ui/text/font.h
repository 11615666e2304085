// One typeface, from a TrueType file: outlines for the text's colour, or pictures in colours of their own (emoji).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/color.h"
#include "engine/reflect/object.h"

namespace vantro {

// A glyph's picture, placed in pixels from the pen on the baseline.
struct GlyphBitmap {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // Row by row from the bottom.
    std::vector<Color32> colors;    // In place of the coverage for a colour glyph; not premultiplied.
};

struct ShapedGlyph {
    unsigned index = 0;
    size_t character = 0;  // Where in the text begins what it shows.
    float advance = 0;     // In ems, as the following glyphs are.
    float offsetX = 0;     // Of the glyph from its pen, as a mark's over its letter.
    float offsetY = 0;
    float inkTop = 0;  // Above its pen, with the offset; below the baseline where less than 0.
    float inkBottom = 0;
};

class Font : public Object {
public:
    // Of a collection, the first face. Raises an `Error` for anything but a scalable font or one of colour pictures.
    explicit Font(ByteView file);
    ~Font() override;

    static void Describe(Description<Font>& type);

    bool IsColored() const { return colored_; }
    unsigned GlyphIndex(char32_t character) const;  // 0 when it has none.
    // `shift` moves it to the right by a fraction of a pixel, and `boldness` thickens its strokes by that many ems. A
    // colour glyph is scaled from the one size it has.
    GlyphBitmap Rasterise(unsigned glyph, float pixelsPerEm, float shift, float boldness = 0) const;
    // The glyphs from left to right, as the font's rules join, place and reorder them: letters that join (Arabic),
    // marks over their letters, a vowel sign before its consonant (Devanagari), kerning, an emoji with its skin tone,
    // two letters that make a flag. A mark keeps a glyph of its own where the font has one. The text is of one script,
    // in one direction; invisible characters give no glyph.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, bool rightToLeft = false) const;

private:
    struct Face;

    GlyphBitmap RasteriseInColor(unsigned glyph, float pixelsPerEm) const;

    std::unique_ptr<Face> face_;
    bool colored_ = false;
};

}  // namespace vantro
