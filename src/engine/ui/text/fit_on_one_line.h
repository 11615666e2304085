// A label that must stay on one line, such as a slime's name on a card: made smaller, then cut short.
#pragma once

#include <string>

namespace vantro {

class Text;

// Shows `words` on one line of the text's rectangle, at the largest size from `largestSize` down to `smallestSize` at
// which they fit. When they do not fit even at the smallest, it shows the longest start of them that does with "…"
// after it, cut between characters as a reader sees them, so that an emoji with its skin tone, a joined family or a
// flag is kept or dropped whole.
void FitOnOneLine(Text& text, const std::string& words, int largestSize, int smallestSize);

}  // namespace vantro
