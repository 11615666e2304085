/*
 * Judges a break by the two characters beside it alone. The order of the tests matters: spaces
 * come first, then marks, and only then hyphens and ideographs.
 */
#include "engine/ui/text/line_breaks.h"

#include <string_view>

namespace vantro {
namespace {

constexpr std::u32string_view closingMarks = U",.!?:;)]}%，。、！？：；）》」』】”’…～";
constexpr std::u32string_view openingMarks = U"([{（《「『【“‘";

bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

bool IsBreakingSpace(char32_t character) {
    return character == ' ' || character == '\t' || character == U'\u3000';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // In a run of spaces the only break is after the last, so the run stays whole on the line it
    // ends.
    if (IsBreakingSpace(after)) return false;
    if (IsBreakingSpace(before)) return true;
    if (closingMarks.find(after) != closingMarks.npos || openingMarks.find(before) != openingMarks.npos) return false;
    return before == '-' || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace vantro
