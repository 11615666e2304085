// Reads the tags of a text. Anything that is no known, well-formed tag is shown as it stands.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace vantro {

struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
    bool inTag = false;
    std::optional<Color> color;
    float squareSize = 0;  // In UI units, for the "<" of a tag that keeps a square free.
};

// One for each character, those of tags included.
std::vector<StyledCharacter> StyleCharacters(std::u32string_view text, bool bold, bool readsTags);

}  // namespace vantro
