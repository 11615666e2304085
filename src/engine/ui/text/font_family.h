// The fonts that all text is set in: a rounded Latin one in two weights, and a large one for whatever they lack,
// Chinese above all. Each is opened when it is first needed.
#pragma once

#include <array>

#include "engine/ui/text/font.h"

namespace vantro {

struct Glyph {
    const Font* font = nullptr;  // Null for a character that draws nothing.
    unsigned index = 0;
    float advance = 0;  // In ems.
};

class FontFamily {
public:
    // In ems. Capitals and Chinese characters sit in the middle of such a line.
    static constexpr float ascent = 0.95f;
    static constexpr float descent = 0.25f;

    // A character that no font has gives the replacement mark. Good for the rest of the frame.
    Glyph Find(char32_t character, bool bold);

private:
    enum Member { Regular, Bold, Fallback };

    const Font& Open(Member member);

    std::array<Ref<Font>, 3> fonts_;
};

}  // namespace vantro
