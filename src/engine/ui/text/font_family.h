// The fonts that all text is set in: a rounded Latin one in two weights, a large one for whatever they lack, Chinese
// above all, and one of emoji in colour. Each is opened when it is first needed.
#pragma once

#include <array>

#include "engine/ui/text/font.h"

namespace vantro {

struct Glyph {
    const Font* font = nullptr;  // Null for a character that draws nothing.
    unsigned index = 0;
    float advance = 0;  // In ems.

    bool IsEmoji() const { return font && font->IsColored(); }
};

class FontFamily {
public:
    // In ems. Capitals and Chinese characters sit in the middle of such a line.
    static constexpr float ascent = 0.95f;
    static constexpr float descent = 0.25f;

    // A character that no font has gives the replacement mark. Good for the rest of the frame.
    Glyph Find(char32_t character, bool bold);
    bool HasEmoji(char32_t character);
    // One for each character of a run of emoji: a sequence that the emoji font draws as one has that glyph on its first
    // character, and none on the others.
    std::vector<Glyph> ShapeEmoji(std::u32string_view run);

private:
    enum Member { Regular, Bold, Fallback, Emoji };

    const Font& Open(Member member);

    std::array<Ref<Font>, 4> fonts_;
};

}  // namespace vantro
