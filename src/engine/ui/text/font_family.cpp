#include "engine/ui/text/font_family.h"

#include "engine/assets/resources.h"
#include "engine/base/encoding.h"

namespace vantro {
namespace {

constexpr std::array paths{"Fonts/Regular", "Fonts/Bold", "Fonts/Fallback"};

Glyph GlyphOf(const Font& font, char32_t character) {
    const unsigned index = font.GlyphIndex(character);
    return {&font, index, font.Advance(index)};
}

}  // namespace

Glyph FontFamily::Find(char32_t character, bool bold) {
    if (const Glyph glyph = GlyphOf(Open(bold ? Bold : Regular), character); glyph.index != 0) return glyph;
    if (const Glyph glyph = GlyphOf(Open(Fallback), character); glyph.index != 0) return glyph;
    return GlyphOf(Open(Fallback), replacementMark);
}

const Font& FontFamily::Open(Member member) {
    if (!fonts_[member]) fonts_[member] = RequireResource<Font>(paths[member]);
    return *fonts_[member];
}

}  // namespace vantro
