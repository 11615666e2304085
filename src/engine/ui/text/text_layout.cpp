#include "engine/ui/text/text_layout.h"

#include "engine/base/encoding.h"
#include "engine/base/engine.h"
#include "engine/ui/text/line_breaks.h"

namespace vantro {
namespace {

// A rectangle that was given a text's own size must hold it, whatever the rounding.
constexpr float roundingSlack = 0.05f;

constexpr char32_t zeroWidthJoiner = 0x200D;
constexpr char32_t emojiSelector = 0xFE0F;

// Controls, joiners, variation selectors and the byte order mark.
bool IsInvisible(char32_t c) {
    return (c < ' ' && c != '\t') || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

PlacedCharacter Shape(const StyledCharacter& character, float fontSize) {
    if (character.inTag || IsInvisible(character.code)) return {character, {}, character.squareSize};
    const Glyph glyph = Service<FontFamily>().Find(character.code == '\t' ? ' ' : character.code, character.bold);
    return {character, IsBreakingSpace(character.code) ? Glyph() : glyph, glyph.advance * fontSize};
}

// What only ever follows an emoji: the joiner, variation selectors, skin tones, the tags of a flag and the keycap.
bool ContinuesEmoji(char32_t c) {
    return c == zeroWidthJoiner || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F) || c == 0x20E3;
}

// An emoji, or a character that asks to be shown as one.
bool IsEmoji(std::span<const StyledCharacter> characters, size_t i, const Glyph& glyph) {
    if (characters[i].inTag) return false;
    if (glyph.IsEmoji()) return true;
    const bool selected = i + 1 < characters.size() && characters[i + 1].code == emojiSelector;
    return selected && Service<FontFamily>().HasEmoji(characters[i].code);
}

// Where the run of emoji that begins at `begin` ends: the emoji font joins what it can of it.
size_t EmojiRunEnd(std::span<const StyledCharacter> characters, size_t begin) {
    size_t end = begin + 1;
    while (end < characters.size() && !characters[end].inTag) {
        const StyledCharacter& character = characters[end];
        const bool joined = ContinuesEmoji(character.code) || characters[end - 1].code == zeroWidthJoiner ||
                            IsEmoji(characters, end, Shape(character, 0).glyph);
        if (!joined) break;
        ++end;
    }
    return end;
}

bool EndsLine(const PlacedCharacter& character) {
    return character.code == '\n' && !character.inTag;
}

bool HasInk(const PlacedCharacter& character) {
    return character.glyph.font || character.squareSize > 0;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float wrapWidth) : style_(style) {
    const std::u32string codes = DecodeUtf8(text).substr(0, mostCharacters);
    const std::vector<StyledCharacter> styled = StyleCharacters(codes, style.bold, style.richText);
    while (characters_.size() < styled.size()) {
        const size_t at = characters_.size();
        PlacedCharacter character = Shape(styled[at], style.fontSize);
        if (IsEmoji(styled, at, character.glyph)) {
            AddEmoji(std::span(styled).subspan(at, EmojiRunEnd(styled, at) - at));
        } else {
            characters_.push_back(std::move(character));
        }
    }
    size_t begin = 0;
    while (begin < characters_.size()) {
        AddLine(begin, FindLineEnd(begin, wrapWidth));
        begin = lines_.back().end;
    }
    if (characters_.empty() || EndsLine(characters_.back())) AddLine(begin, begin);
}

void TextLayout::AddEmoji(std::span<const StyledCharacter> run) {
    std::u32string codes;
    for (const StyledCharacter& character : run) codes += character.code;
    const std::vector<Glyph> glyphs = Service<FontFamily>().ShapeEmoji(codes);
    for (size_t i = 0; i < run.size(); ++i)
        characters_.push_back({run[i], glyphs[i], glyphs[i].advance * style_.fontSize});
}

void TextLayout::Truncate(float height) {
    while (lines_.size() > 1 && -lines_.back().bottom > height + roundingSlack) lines_.pop_back();
    characters_.resize(lines_.back().end);
}

void TextLayout::Align(const Rect& area, TextAnchor alignment) {
    const Vector2 share = LeadingShare(alignment);
    const float top = area.Max().y - (area.height - Size().y) * share.y;
    for (Line& line : lines_) {
        const Vector2 shift(area.x + (area.width - line.width) * share.x, top);
        for (size_t i = line.begin; i < line.end; ++i) characters_[i].pen += shift;
        line.penAtEnd += shift;
    }
}

Vector2 TextLayout::Size() const {
    return {std::ranges::max(lines_, {}, &Line::width).width, -lines_.back().bottom};
}

Vector2 TextLayout::PenAt(size_t index) const {
    return index < characters_.size() ? characters_[index].pen : lines_.back().penAtEnd;
}

size_t TextLayout::FindLineEnd(size_t begin, float wrapWidth) const {
    size_t lastBreak = begin;
    char32_t before = 0;
    float width = 0;
    for (size_t i = begin; i < characters_.size(); ++i) {
        const PlacedCharacter& character = characters_[i];
        if (EndsLine(character)) return i + 1;
        if (character.advance == 0) continue;

        constexpr char32_t likeAPicture = U'画';
        const char32_t code = character.inTag ? likeAPicture : character.code;
        if (before != 0 && CanBreakBetween(before, code)) lastBreak = i;
        width += character.advance;
        if (before != 0 && HasInk(character) && width > wrapWidth + roundingSlack)
            return lastBreak > begin ? lastBreak : i;
        before = code;
    }
    return characters_.size();
}

void TextLayout::AddLine(size_t begin, size_t end) {
    const float descent = FontFamily::descent * style_.fontSize;
    float ascent = FontFamily::ascent * style_.fontSize;
    for (size_t i = begin; i < end; ++i) ascent = std::max(ascent, characters_[i].squareSize);
    const float leading = (style_.lineSpacing - 1) * (FontFamily::ascent + FontFamily::descent) * style_.fontSize;

    Vector2 pen(0, (lines_.empty() ? 0 : lines_.back().bottom - leading) - ascent);
    float width = 0;
    for (size_t i = begin; i < end; ++i) {
        characters_[i].pen = pen;
        pen.x += characters_[i].advance;
        if (HasInk(characters_[i])) width = pen.x;
    }
    lines_.push_back({begin, end, width, pen.y - descent, pen});
}

}  // namespace vantro
