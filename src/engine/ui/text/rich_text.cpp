/*
 * Gives exactly one entry for each code point, so an index into the result is also one into the
 * text. A step takes in either a whole tag, whose characters are entered as hidden, or one
 * character in the style that the tags before it have left. Style keeps that state, and changes it
 * in the same call that tells whether a tag is known.
 */
#include "engine/ui/text/rich_text.h"

#include <charconv>
#include <string>

#include "engine/base/encoding.h"

namespace vantro {
namespace {

constexpr size_t longestTag = 256;
constexpr float largestSquare = 10000;

// What stands between the brackets of a tag at the start of `text`.
std::optional<std::u32string_view> TagAt(std::u32string_view text) {
    if (text.front() != '<') return std::nullopt;
    // Another "<" before the ">" ends the search, so the first is shown as text and the second
    // gets its own turn.
    const size_t end = text.substr(0, longestTag).find_first_of(U"<>", 1);
    if (end == text.npos || text[end] != '>') return std::nullopt;
    return text.substr(1, end - 1);
}

std::optional<float> SquareSize(std::string_view tag) {
    // The space in the key may be the one right after the name: in "quad size=20 /" the key is
    // found at 4, and reading stops after 20.
    constexpr std::string_view key = " size=";
    const size_t at = tag.find(key);
    if (!tag.starts_with("quad ") || at == tag.npos) return std::nullopt;
    float size = 0;
    std::from_chars(tag.data() + at + key.size(), tag.data() + tag.size(), size);
    // A size that cannot be read stays 0. The tag is hidden all the same, but keeps no square.
    return size > 0 ? std::min(size, largestSquare) : 0;
}

// Colours are a stack and bold is a count, so that tags can nest: with two "b" open, one "/b"
// leaves the text bold.
class Style {
public:
    explicit Style(bool bold) : alwaysBold_(bold) {}

    // False for a tag that it does not know, or that closes nothing.
    bool Follow(std::string_view tag) {
        constexpr std::string_view colorKey = "color=";
        const auto color = tag.starts_with(colorKey) ? ParseHtmlColor(tag.substr(colorKey.size())) : std::nullopt;
        if (color) {
            colors_.push_back(*color);
        } else if (tag == "/color" && !colors_.empty()) {
            colors_.pop_back();
        } else if (tag == "b") {
            ++boldTags_;
        } else if (tag == "/b" && boldTags_ > 0) {
            --boldTags_;
        } else {
            return false;
        }
        return true;
    }

    StyledCharacter Apply(char32_t code) const {
        return {code, alwaysBold_ || boldTags_ > 0, false,
                colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    bool alwaysBold_;
    int boldTags_ = 0;
    std::vector<Color> colors_;
};

}  // namespace

std::vector<StyledCharacter> StyleCharacters(std::u32string_view text, bool bold, bool readsTags) {
    std::vector<StyledCharacter> styled;
    Style style(bold);
    while (styled.size() < text.size()) {
        const size_t at = styled.size();
        const std::optional<std::u32string_view> tag = readsTags ? TagAt(text.substr(at)) : std::nullopt;
        const std::string name = EncodeUtf8(tag.value_or(U""));
        const std::optional<float> square = SquareSize(name);
        if (square || style.Follow(name)) {
            for (char32_t code : text.substr(at, tag->size() + 2)) styled.push_back({.code = code, .inTag = true});
            styled[at].squareSize = square.value_or(0);
        } else {
            styled.push_back(style.Apply(text[at]));
        }
    }
    return styled;
}

}  // namespace vantro
