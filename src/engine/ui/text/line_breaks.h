// Where a line of text may be wrapped.
#pragma once

namespace vantro {

// White space that may hang past the end of a line.
bool IsBreakingSpace(char32_t character);

// After spaces and hyphens, and on either side of a Chinese character, but never so that a closing mark begins a line
// or an opening one ends it.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace vantro
