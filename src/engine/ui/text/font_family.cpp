#include "engine/ui/text/font_family.h"

#include "engine/assets/resources.h"
#include "engine/base/encoding.h"

namespace vantro {
namespace {

constexpr std::array paths{"Fonts/Regular", "Fonts/Bold", "Fonts/Fallback", "Fonts/Emoji"};

Glyph GlyphOf(const Font& font, char32_t character) {
    const unsigned index = font.GlyphIndex(character);
    return {&font, index, font.Advance(index)};
}

}  // namespace

Glyph FontFamily::Find(char32_t character, bool bold) {
    for (const Member member : {bold ? Bold : Regular, Fallback, Emoji}) {
        if (const Glyph glyph = GlyphOf(Open(member), character); glyph.index != 0) return glyph;
    }
    return GlyphOf(Open(Fallback), replacementMark);
}

bool FontFamily::HasEmoji(char32_t character) {
    return Open(Emoji).GlyphIndex(character) != 0;
}

std::vector<Glyph> FontFamily::ShapeEmoji(std::u32string_view run) {
    const Font& font = Open(Emoji);
    std::vector<Glyph> glyphs(run.size());
    for (const ShapedGlyph& shaped : font.Shape(run)) {
        // A joiner that joined nothing has no width, and nothing to draw.
        if (shaped.advance <= 0) continue;
        // What the font splits into several glyphs, which emoji never are, keeps the first.
        if (Glyph& glyph = glyphs[shaped.character]; !glyph.font) glyph = {&font, shaped.index, shaped.advance};
    }
    return glyphs;
}

const Font& FontFamily::Open(Member member) {
    if (!fonts_[member]) fonts_[member] = RequireResource<Font>(paths[member]);
    return *fonts_[member];
}

}  // namespace vantro
