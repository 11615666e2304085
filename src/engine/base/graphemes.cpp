#include "engine/base/graphemes.h"

#include <utility>

#include <utf8proc.h>

namespace vantro {
namespace {

// A byte that is not part of UTF-8 stands alone, like a control.
constexpr char32_t strayByte = 0xFFFFFFFF;

// The code point at the start of `text` and its length; a stray byte gives `strayByte`.
std::pair<char32_t, size_t> FirstPoint(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead < 0x80    ? 1
                          : lead >= 0xF8 ? 0
                          : lead >= 0xF0 ? 4
                          : lead >= 0xE0 ? 3
                          : lead >= 0xC0 ? 2
                                         : 0;
    if (length == 1) return {lead, 1};
    if (length == 0 || length > text.size()) return {strayByte, 1};
    char32_t point = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {strayByte, 1};
        point = point << 6 | (next & 0x3F);
    }
    return {point, length};
}

// Follows a text one code point at a time, and tells where a character ends.
class Segmenter {
public:
    // Whether a new character begins with `point`.
    bool Begins(char32_t point) {
        const bool begins = previous_ == none || previous_ == strayByte || point == strayByte ||
                            utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(previous_),
                                                             static_cast<utf8proc_int32_t>(point), &state_);
        if (point == strayByte) state_ = 0;
        previous_ = point;
        return begins;
    }

private:
    static constexpr char32_t none = 0xFFFFFFFE;

    char32_t previous_ = none;
    utf8proc_int32_t state_ = 0;
};

}  // namespace

std::vector<size_t> CharacterBounds(std::u32string_view text) {
    std::vector<size_t> bounds;
    Segmenter segmenter;
    for (size_t i = 0; i < text.size(); ++i) {
        if (segmenter.Begins(text[i])) bounds.push_back(i);
    }
    bounds.push_back(text.size());
    return bounds;
}

std::string_view LeadingCharacters(std::string_view text, size_t count, size_t bytes) {
    Segmenter segmenter;
    size_t characters = 0;
    size_t begin = 0;  // Of the character being read.
    for (size_t at = 0; at < text.size();) {
        const auto [point, length] = FirstPoint(text.substr(at));
        if (segmenter.Begins(point)) {
            if (characters++ == count) return text.substr(0, at);
            begin = at;
        }
        at += length;
        if (at > bytes) return text.substr(0, begin);
    }
    return text;
}

}  // namespace vantro
