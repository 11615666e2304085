// One typeface, from a TrueType file.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/reflect/object.h"

namespace vantro {

// A glyph's coverage, placed in pixels from the pen on the baseline.
struct GlyphBitmap {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // Row by row from the bottom.
};

class Font : public Object {
public:
    // Of a collection, the first face. Raises an `Error` for anything but a scalable font.
    explicit Font(ByteView file);
    ~Font() override;

    static void Describe(Description<Font>& type);

    unsigned GlyphIndex(char32_t character) const;  // 0 when it has none.
    // In ems and unhinted, so that a text breaks at the same places on every screen.
    float Advance(unsigned glyph) const;
    // `shift` moves it to the right by a fraction of a pixel.
    GlyphBitmap Rasterise(unsigned glyph, float pixelsPerEm, float shift) const;

private:
    struct Face;

    std::unique_ptr<Face> face_;
};

}  // namespace vantro
