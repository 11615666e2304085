/*
 * Lays a text out in stages, each resting on the one before. The constructor styles the
 * characters, finds directions and shapes glyphs by paragraph, then cuts lines by the advances
 * that shaping gave and places their pens. Until Align moves the pens into a rectangle, the text's
 * top is at 0 and y falls from line to line; the lines' own bottoms stay in those terms
 * afterwards. There is at least one line even for an empty text, which the uses of the last line
 * rely on.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/base/encoding.h"
#include "engine/base/engine.h"
#include "engine/ui/text/bidi.h"
#include "engine/ui/text/line_breaks.h"
#include "engine/ui/text/text_shaping.h"

namespace vantro {
namespace {

// A rectangle that was given a text's own size must hold it, whatever the rounding.
constexpr float roundingSlack = 0.05f;

bool EndsLine(const PlacedCharacter& character) {
    return character.code == '\n' && !character.inTag;
}

bool HasInk(const PlacedCharacter& character) {
    return character.glyph.font || character.squareSize > 0;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float wrapWidth) : style_(style) {
    const std::u32string codes = DecodeUtf8(text).substr(0, mostCharacters);
    for (const StyledCharacter& character : StyleCharacters(codes, style.bold, style.richText))
        characters_.push_back({character});
    ShapeParagraphs();
    size_t begin = 0;
    while (begin < characters_.size()) {
        AddLine(begin, FindLineEnd(begin, wrapWidth));
        begin = lines_.back().end;
    }
    if (characters_.empty() || EndsLine(characters_.back())) AddLine(begin, begin);
}

void TextLayout::ShapeParagraphs() {
    for (size_t begin = 0; begin < characters_.size();) {
        size_t end = begin;
        while (end < characters_.size() && !EndsLine(characters_[end])) ++end;
        // The line break belongs to the paragraph that it ends.
        end = std::min(end + 1, characters_.size());

        const std::span paragraph = std::span(characters_).subspan(begin, end - begin);
        std::u32string codes;
        std::vector<bool> hidden;
        for (const PlacedCharacter& character : paragraph) {
            codes += character.code;
            // Tag characters are marked, not dropped, so that the levels keep the paragraph's
            // indices.
            hidden.push_back(character.inTag);
        }
        const Directions directions = ResolveDirections(codes, hidden);
        for (size_t i = 0; i < paragraph.size(); ++i) {
            paragraph[i].level = directions.levels[i];
            paragraph[i].paragraphLevel = directions.paragraphLevel;
        }
        ShapeParagraph(paragraph, style_.fontSize);
        begin = end;
    }
}

// At font size 40 and spacing 1 the bottoms are at -48 and -96: a height of 96 keeps both lines,
// 95 only the first. The characters of dropped lines go too, so indices into them then mean the
// text's end.
void TextLayout::Truncate(float height) {
    while (lines_.size() > 1 && -lines_.back().bottom > height + roundingSlack) lines_.pop_back();
    characters_.resize(lines_.back().end);
}

// Shifts the pens from where they are, so it is to run once for a layout. The horizontal share is
// mirrored for a right-to-left line: with a share of 0, a line of 60 in an area of 100 moves by 0,
// or by 40 if it runs right to left.
void TextLayout::Align(const Rect& area, TextAnchor alignment) {
    const Vector2 share = LeadingShare(alignment);
    const float top = area.Max().y - (area.height - Size().y) * share.y;
    for (Line& line : lines_) {
        const float shareX = line.rightToLeft ? 1 - share.x : share.x;
        const Vector2 shift(area.x + (area.width - line.width) * shareX, top);
        for (size_t i = line.begin; i < line.end; ++i) characters_[i].pen += shift;
        line.penAtEnd += shift;
    }
}

Vector2 TextLayout::Size() const {
    return {std::ranges::max(lines_, {}, &Line::width).width, -lines_.back().bottom};
}

Vector2 TextLayout::PenAt(size_t index) const {
    if (index >= characters_.size()) return lines_.back().penAtEnd;
    const auto [left, right] = Extent(index);
    return {characters_[index].level % 2 == 1 ? right : left, characters_[index].pen.y};
}

// Characters joined in one glyph divide the advance of the one that draws it. The first third of a
// drawer 30 wide spans 0 to 10 from its pen, or 20 to 30 if it runs right to left.
std::pair<float, float> TextLayout::Extent(size_t index) const {
    const PlacedCharacter& character = characters_[index];
    const PlacedCharacter& drawer = characters_[index - character.share.fromDrawer];
    const float width = drawer.advance;
    const float begin = character.share.begin * width;
    const float end = character.share.end * width;
    if (drawer.level % 2 == 1) return {drawer.pen.x + width - end, drawer.pen.x + width - begin};
    return {drawer.pen.x + begin, drawer.pen.x + end};
}

std::vector<Rect> TextLayout::Boxes(size_t begin, size_t end) const {
    constexpr float touching = 0.01f;
    std::vector<Rect> boxes;
    for (size_t i = begin; i < std::min(end, characters_.size()); ++i) {
        const auto [left, right] = Extent(i);
        if (right - left < touching) continue;
        const Rect caret = CaretAt({left, characters_[i].pen.y});
        boxes.push_back({left, caret.y, right - left, caret.height});
    }
    // Neighbours in the text may stand apart on a line of mixed directions, so boxes are joined in
    // the order seen: 0 to 10, 10 to 20 and 30 to 40 give 0 to 20 and 30 to 40.
    std::ranges::sort(boxes, [](const Rect& a, const Rect& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
    std::vector<Rect> stretches;
    for (const Rect& box : boxes) {
        Rect* last = stretches.empty() ? nullptr : &stretches.back();
        if (last && last->y == box.y && box.x <= last->Max().x + touching) {
            last->width = std::max(last->Max().x, box.Max().x) - last->x;
        } else {
            stretches.push_back(box);
        }
    }
    return stretches;
}

Rect TextLayout::CaretAt(Vector2 pen) const {
    const float em = style_.fontSize;
    return Rect::FromCorners(pen - Vector2(0, FontFamily::descent * em), pen + Vector2(0, FontFamily::ascent * em));
}

// Returns the index after the line's last character, always beyond begin, so the constructor's
// loop moves on. With advances of 10 and a width of 35, "ab cd" overflows at "c" and ends at 3,
// after the space; "abcdef" has no break to go back to and is cut at 3, before "d".
size_t TextLayout::FindLineEnd(size_t begin, float wrapWidth) const {
    size_t lastBreak = begin;
    char32_t before = 0;
    float width = 0;
    for (size_t i = begin; i < characters_.size(); ++i) {
        const PlacedCharacter& character = characters_[i];
        if (EndsLine(character)) return i + 1;
        if (character.advance == 0) continue;

        constexpr char32_t likeAPicture = U'画';
        // A tag character with an advance wraps as an ideograph does, on either side.
        const char32_t code = character.inTag ? likeAPicture : character.code;
        if (before != 0 && CanBreakBetween(before, code)) lastBreak = i;
        width += character.advance;
        // Spaces have no ink, so they may run past the width without ending the line.
        if (before != 0 && HasInk(character) && width > wrapWidth + roundingSlack)
            return lastBreak > begin ? lastBreak : i;
        before = code;
    }
    return characters_.size();
}

void TextLayout::AddLine(size_t begin, size_t end) {
    const float descent = FontFamily::descent * style_.fontSize;
    float ascent = FontFamily::ascent * style_.fontSize;
    // A square stands on the baseline, so one taller than the ascent pushes the line down, clear
    // of the one above.
    for (size_t i = begin; i < end; ++i) ascent = std::max(ascent, characters_[i].squareSize);
    // Spacing 1.5 at font size 40 adds 0.5 * 1.2 * 40 = 24 units between lines, none above the
    // first.
    const float leading = (style_.lineSpacing - 1) * (FontFamily::ascent + FontFamily::descent) * style_.fontSize;
    const float baseline = (lines_.empty() ? 0 : lines_.back().bottom - leading) - ascent;

    // The spaces at the end of a line take the paragraph's direction, and stand outside its width.
    const uint8_t paragraphLevel = begin < end ? characters_[begin].paragraphLevel : 0;
    std::vector<uint8_t> levels;
    for (size_t i = begin; i < end; ++i) levels.push_back(characters_[i].level);
    float trailing = 0;
    for (size_t i = end; i > begin && !HasInk(characters_[i - 1]); --i) {
        levels[i - 1 - begin] = paragraphLevel;
        trailing += characters_[i - 1].advance;
    }

    const bool rightToLeft = paragraphLevel % 2 == 1;
    // In a right-to-left line the trailing spaces lie at the left. Starting before 0 by their
    // width puts the ink at 0: a word of 50 and a space of 10 run from -10 to 50, and the width is
    // 50.
    Vector2 pen(rightToLeft ? -trailing : 0, baseline);
    for (const size_t i : VisualOrder(levels)) {
        characters_[begin + i].pen = pen;
        pen.x += characters_[begin + i].advance;
    }
    const float width = pen.x - (rightToLeft ? 0 : trailing);
    lines_.push_back({begin, end, width, baseline - descent, {rightToLeft ? -trailing : pen.x, baseline}, rightToLeft});
}

}  // namespace vantro
