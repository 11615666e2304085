/*
 * Wraps FriBidi to find which way each character of a paragraph runs and in what order a line
 * shows them. ResolveDirections gives the levels of a whole paragraph, and VisualOrder turns the
 * levels of one line into an order of display. Isolated works earlier, on the text itself, before
 * its levels are resolved.
 */
#include "engine/ui/text/bidi.h"

#include <algorithm>
#include <numeric>

#include <fribidi.h>

#include "engine/base/encoding.h"

namespace vantro {

Directions ResolveDirections(std::u32string_view paragraph, const std::vector<bool>& hidden) {
    const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
    const auto* text = reinterpret_cast<const FriBidiChar*>(paragraph.data());
    std::vector<FriBidiCharType> types(paragraph.size());
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    fribidi_get_bidi_types(text, length, types.data());
    for (size_t i = 0; i < paragraph.size(); ++i) {
        // `hidden` needs an entry for each character. The types must be changed before the
        // brackets are looked up, as FriBidi finds brackets by these types: one inside a tag then
        // cannot pair with one in the visible text.
        if (hidden[i]) types[i] = FRIBIDI_TYPE_BN;
    }
    fribidi_get_bracket_types(text, length, types.data(), brackets.data());

    Directions directions{std::vector<uint8_t>(paragraph.size())};
    FriBidiParType direction = FRIBIDI_PAR_ON;
    std::vector<FriBidiLevel> levels(paragraph.size());
    const FriBidiLevel most =
        fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data());
    directions.paragraphLevel = FRIBIDI_IS_RTL(direction) ? 1 : 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        // FriBidi returns the highest level plus one, or 0 when it fails; then the whole text
        // takes the paragraph's level.
        directions.levels[i] = most > 0 ? static_cast<uint8_t>(levels[i]) : directions.paragraphLevel;
    }
    return directions;
}

std::string Isolated(std::string_view text) {
    const std::u32string codes = DecodeUtf8(text);
    const auto isControl = [](char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); };
    if (std::ranges::none_of(codes, isControl)) return std::string(text);
    std::vector<FriBidiCharType> types(codes.size());
    fribidi_get_bidi_types(reinterpret_cast<const FriBidiChar*>(codes.data()),
                           static_cast<FriBidiStrIndex>(codes.size()), types.data());
    const bool rightToLeft =
        FRIBIDI_IS_RTL(fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(codes.size())));
    // The mark stands for the letter whose direction the isolate hides from the paragraph.
    return (rightToLeft ? "\u200F" : "") + ("\u2068" + std::string(text) + "\u2069");
}

std::vector<size_t> VisualOrder(std::span<const uint8_t> levels) {
    std::vector<size_t> order(levels.size());
    std::iota(order.begin(), order.end(), size_t{0});
    if (levels.empty()) return order;
    const uint8_t highest = std::ranges::max(levels);
    // Setting the lowest bit gives 1 for a minimum of 0 and 3 for a minimum of 2, so a line wholly
    // at level 2 is not turned at all. Levels 0 1 2 2 1 go from 0 1 2 3 4 to 0 1 3 2 4 at level 2,
    // then to 0 4 2 3 1 at level 1: the inner pair, turned twice, reads left to right again.
    const uint8_t lowestOdd = std::ranges::min(levels) | 1;
    // From the highest level down to the lowest odd one, each run at that level or above turns round.
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t begin = 0; begin < order.size();) {
            if (levels[order[begin]] < level) {
                ++begin;
                continue;
            }
            size_t end = begin;
            while (end < order.size() && levels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<ptrdiff_t>(begin), order.begin() + static_cast<ptrdiff_t>(end));
            begin = end;
        }
    }
    return order;
}

}  // namespace vantro
