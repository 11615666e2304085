// The order in which mixed left-to-right and right-to-left text is shown, by Unicode's bidirectional algorithm, as
// FriBidi keeps it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantro {

struct Directions {
    std::vector<uint8_t> levels;  // One for each character: odd for right to left.
    uint8_t paragraphLevel = 0;   // From the first letter that has a direction.
};

// Of one paragraph. A character marked `hidden` (in a tag) has no direction of its own.
Directions ResolveDirections(std::u32string_view paragraph, const std::vector<bool>& hidden);

// A text that holds controls of direction, such as a stranger's label, set apart so that they end with it: then what
// follows it keeps its place. It keeps the direction of its first letter. Any other text stays as it is.
std::string Isolated(std::string_view text);

// The characters of one line from left to right, as indices into `levels`.
std::vector<size_t> VisualOrder(std::span<const uint8_t> levels);

}  // namespace vantro
