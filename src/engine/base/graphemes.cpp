#include "engine/base/graphemes.h"

#include <algorithm>
#include <array>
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

// The consonants of the six scripts whose conjuncts are one character (Bengali, Devanagari, Gujarati, Malayalam,
// Oriya and Telugu), as Unicode's Indic syllabic categories list them, first and last of each range.
constexpr std::array<std::pair<char32_t, char32_t>, 26> conjunctConsonants{{
    {0x0915, 0x0939}, {0x0958, 0x095F}, {0x0978, 0x097F}, {0x0995, 0x09A8}, {0x09AA, 0x09B0}, {0x09B2, 0x09B2},
    {0x09B6, 0x09B9}, {0x09DC, 0x09DD}, {0x09DF, 0x09DF}, {0x09F0, 0x09F1}, {0x0A95, 0x0AA8}, {0x0AAA, 0x0AB0},
    {0x0AB2, 0x0AB3}, {0x0AB5, 0x0AB9}, {0x0AF9, 0x0AF9}, {0x0B15, 0x0B28}, {0x0B2A, 0x0B30}, {0x0B32, 0x0B33},
    {0x0B35, 0x0B39}, {0x0B5C, 0x0B5D}, {0x0B5F, 0x0B5F}, {0x0B71, 0x0B71}, {0x0C15, 0x0C28}, {0x0C2A, 0x0C39},
    {0x0C58, 0x0C5A}, {0x0D15, 0x0D3A},
}};
// Their viramas, which join a consonant to the next.
constexpr std::array<char32_t, 6> conjunctLinkers{0x094D, 0x09CD, 0x0ACD, 0x0B4D, 0x0C4D, 0x0D4D};

// What a code point is to a conjunct. Between a consonant and the next, marks and the joiner may stand on either side
// of the virama.
enum class ConjunctPart { None, Consonant, Linker, Extend };

ConjunctPart ConjunctPartOf(char32_t point) {
    if (point == strayByte) return ConjunctPart::None;
    if (std::ranges::find(conjunctLinkers, point) != conjunctLinkers.end()) return ConjunctPart::Linker;
    const auto range = std::ranges::lower_bound(conjunctConsonants, point, {}, &std::pair<char32_t, char32_t>::second);
    if (range != conjunctConsonants.end() && range->first <= point) return ConjunctPart::Consonant;
    if (point == 0x200D) return ConjunctPart::Extend;
    const utf8proc_property_t* property = utf8proc_get_property(static_cast<utf8proc_int32_t>(point));
    const bool isMark = property->boundclass == UTF8PROC_BOUNDCLASS_EXTEND && property->combining_class != 0;
    return isMark ? ConjunctPart::Extend : ConjunctPart::None;
}

// Follows a text one code point at a time, and tells where a character ends.
class Segmenter {
public:
    // Whether a new character begins with `point`.
    bool Begins(char32_t point) {
        bool begins = previous_ == none || previous_ == strayByte || point == strayByte ||
                      utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(previous_),
                                                       static_cast<utf8proc_int32_t>(point), &state_);
        if (point == strayByte) state_ = 0;
        previous_ = point;
        // Unicode 15.1 keeps a conjunct together, which the utf8proc at hand does not know yet.
        const ConjunctPart part = ConjunctPartOf(point);
        if (part == ConjunctPart::Consonant && conjunct_ == Conjunct::Linked) begins = false;
        conjunct_ = part == ConjunctPart::Consonant                               ? Conjunct::Begun
                    : part == ConjunctPart::Linker && conjunct_ != Conjunct::None ? Conjunct::Linked
                    : part == ConjunctPart::Extend                                ? conjunct_
                                                                                  : Conjunct::None;
        return begins;
    }

private:
    static constexpr char32_t none = 0xFFFFFFFE;
    // Of the conjunct that the code points so far may continue: none, a consonant, or one and a virama.
    enum class Conjunct { None, Begun, Linked };

    Conjunct conjunct_ = Conjunct::None;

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
