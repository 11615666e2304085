// A label or a name as the player or a friend wrote it, made fit to be shown on one line: each line break becomes one
// space, so that nothing after it vanishes from view (a tab likewise), and the controls, which show nothing, are
// dropped.
#pragma once

#include <string>
#include <string_view>

namespace vantro {

// A tab, LF, CR LF, a lone CR, NEL and the line and paragraph separators become a space; the other C0 and C1 controls
// and DEL go. Bytes that are not UTF-8 become the replacement mark.
std::string CleanLabel(std::string_view text);

}  // namespace vantro
