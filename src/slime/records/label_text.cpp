/*
 * Decodes a label to whole characters, filters them one by one and encodes the rest again, so no
 * test ever sees half of a multi-byte character.
 */
#include "slime/records/label_text.h"

#include "engine/base/encoding.h"

namespace vantro {
namespace {

// A tab too: it parts two words as a space does.
bool BreaksLine(char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// NEL (0x85) falls in this range too, so BreaksLine has to be asked first.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}  // namespace

std::string CleanLabel(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    std::u32string clean;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        // In "a\r\nb" the CR is dropped as a control and the LF gives the space: "a b", with one
        // space and not two.
        const bool isCrLf = c == '\r' && i + 1 < characters.size() && characters[i + 1] == '\n';
        if (BreaksLine(c) && !isCrLf) {
            clean += ' ';
        } else if (!IsControl(c)) {
            clean += c;
        }
    }
    return EncodeUtf8(clean);
}

}  // namespace vantro
