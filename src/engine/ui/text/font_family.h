// The fonts that all text is set in: a rounded Latin one in two weights, then one face for each other script, and one
// of emoji in colour. Each is opened when it is first needed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/font.h"

namespace vantro {

struct Glyph {
    const Font* font = nullptr;  // Null for a character that draws nothing.
    unsigned index = 0;
    float boldness = 0;  // In ems, for a face that has no bold of its own.

    bool IsEmoji() const { return font && font->IsColored(); }
};

// A font, and how much its strokes are thickened.
struct Face {
    const Font* font = nullptr;
    float boldness = 0;
};

class FontFamily {
public:
    // In ems. Capitals and Chinese characters sit in the middle of such a line.
    static constexpr float ascent = 0.95f;
    static constexpr float descent = 0.25f;
    // How far beyond those marks may reach, stacked on a letter, before they are left out.
    static constexpr float markRoom = 0.4f;
    // What the rounded font's bold adds to the width of its strokes, which a face without a bold is given.
    static constexpr float syntheticBoldness = 0.025f;

    // The first face that has the whole of one character as a reader sees it (a letter with its marks, an emoji with
    // its skin tone); else the first that has its first code point; else a font of the system's that has it; else
    // none. An emoji, or a symbol followed by the
    // emoji variation selector, is in colour.
    Face Choose(std::u32string_view character, bool bold);
    // It has the replacement mark.
    Face Replacement(bool bold);

private:
    std::optional<size_t> FirstTextFace(std::u32string_view character, bool bold);
    const Font& Open(size_t member);
    Face FaceOf(size_t member, bool bold);
    bool Covers(size_t member, std::u32string_view character);
    const Font* SystemFont(std::u32string_view character);

    std::vector<Ref<Font>> fonts_;
    std::map<std::string, Ref<Font>> systemFonts_;         // By file.
    std::map<std::u32string, const Font*> systemChoices_;  // Null where none has the character.
};

}  // namespace vantro
