// The fonts that the system has installed, as fontconfig knows them: the last resort for a character that no packaged
// face covers.
#pragma once

#include <string>
#include <string_view>

namespace vantro {

// A scalable font file that has every one of `codes`, the same one each time; empty where none has, or where the
// system keeps no list of its fonts.
std::string FindSystemFont(std::u32string_view codes);

}  // namespace vantro
