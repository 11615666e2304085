// Gives each character of a paragraph the glyphs that show it and the room that it takes, in the order of the text.
// Each run of one face, one direction and one script is shaped at once, so that letters join, marks sit on their
// letters and pairs are kerned. What the shaping makes of several characters, such as a syllable with its vowel
// signs, belongs to the first of them: the others have no glyph and no width.
#pragma once

#include <span>

#include "engine/ui/text/text_layout.h"

namespace vantro {

// `characters` have their style and their direction (`level`) already. `fontSize` is the em in UI units.
void ShapeParagraph(std::span<PlacedCharacter> characters, float fontSize);

}  // namespace vantro
