// Breaks a text into lines and gives each character its place. All lengths are UI units, whatever the screen. Lines
// are broken in the order of the text, and then each is shown in the order that its directions give; a paragraph
// whose first letter is written from right to left is aligned the other way round.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/ui/layout/alignment.h"
#include "engine/ui/text/font_family.h"
#include "engine/ui/text/rich_text.h"

namespace vantro {

struct TextStyle {
    float fontSize = 0;
    float lineSpacing = 1;
    bool bold = false;
    bool richText = false;
};

struct PlacedGlyph {
    Glyph glyph;
    Vector2 offset;  // From the pen of its character.
};

// Of a glyph that draws several characters as one, as Arabic's lam with alef: which share of its width one of them
// takes, so that a caret between them stands within it.
struct LigatureShare {
    size_t fromDrawer = 0;  // How many characters back the one that has the glyph stands.
    float begin = 0;        // In the order of the text, as fractions of the glyph's width.
    float end = 1;
};

struct PlacedCharacter : StyledCharacter {
    Glyph glyph;  // The first that shows it; none for what shows nothing.
    Vector2 glyphOffset;
    std::vector<PlacedGlyph> moreGlyphs;  // Where shaping makes several of it, as of a vowel written in two parts.
    float advance = 0;
    Vector2 pen;                 // On the baseline, at its left.
    uint8_t level = 0;           // Of its direction: odd for right to left.
    uint8_t paragraphLevel = 0;  // Of the direction of its paragraph.
    LigatureShare share;
};

class TextLayout {
public:
    // The rest of a longer text is not laid out.
    static constexpr size_t mostCharacters = 16000;

    // It hangs from the origin until it is aligned. A word wider than `wrapWidth` is broken anywhere.
    TextLayout(std::string_view text, const TextStyle& style, float wrapWidth);

    // Drops the lines that reach below `height`, but never the first.
    void Truncate(float height);
    void Align(const Rect& area, TextAnchor alignment);

    const std::vector<PlacedCharacter>& Characters() const { return characters_; }
    Vector2 Size() const;
    // Where a caret before that character stands: at its right for one written from right to left. For any index past
    // the last, after it.
    Vector2 PenAt(size_t index) const;
    // The boxes that the characters from `begin` to `end` fill, one for each stretch of them that lies side by side on
    // a line, from the top line down and from left to right. Each is as high as its line's caret.
    std::vector<Rect> Boxes(size_t begin, size_t end) const;
    // Where a caret stands on its line: its height about the pen.
    Rect CaretAt(Vector2 pen) const;

private:
    // From left to right, the stretch of its line that a character takes: none for what takes no room.
    std::pair<float, float> Extent(size_t index) const;

    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;  // Without the spaces at its end.
        float bottom = 0;
        Vector2 penAtEnd;
        bool rightToLeft = false;
    };

    void ShapeParagraphs();
    size_t FindLineEnd(size_t begin, float wrapWidth) const;
    void AddLine(size_t begin, size_t end);

    TextStyle style_;
    std::vector<PlacedCharacter> characters_;
    std::vector<Line> lines_;  // Never empty.
};

}  // namespace vantro
