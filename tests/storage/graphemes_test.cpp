#include "engine/base/graphemes.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/base/encoding.h"

namespace vantro {
namespace {

// Characters side by side, so that each is also seen beside its neighbours.
const std::vector<std::string> characters = {
    "\u0301",                                                                  // A mark with nothing before it.
    "a",                                                                       //
    "e\u0301",                                                                 // With a combining accent.
    "\u53F2",                                                                  // A Chinese character.
    "\U0001F44D\U0001F3FD",                                                    // With a skin tone.
    "\U0001F1EB\U0001F1F7",                                                    // Two flags in a row,
    "\U0001F1E9\U0001F1EA",                                                    //
    "\U0001F1EE",                                                              // and the odd letter of a third.
    "\U0001F468\u200D\U0001F469\u200D\U0001F467",                              // Joined emoji,
    "\U0001F469\U0001F3FD\u200D\U0001F680",                                    // one with a skin tone.
    "\u2764\uFE0F",                                                            // With a variation selector.
    "1\uFE0F\u20E3",                                                           // A keycap.
    "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",  // A flag spelled with tags.
    "\u0928\u093F",                                                            // With a vowel sign.
    "\u0915\u094D\u0937",                                                      // A conjunct,
    "\u0936\u094D\u0930\u0940",                                                // one with a vowel sign,
    "\u0924\u094D\u200D\u092F",                                                // one with a joiner.
    "\u0B95\u0BCD",                                                            // Tamil's virama joins no conjunct.
    "\u0BB7",                                                                  //
    "\u1112\u1161\u11AB",                                                      // A Hangul syllable in parts,
    "\uAC01",                                                                  // and a whole one.
    "x\u200D",                                                                 // A joiner joins emoji only.
    "\U0001F600",                                                              //
    "\xFF",                                                                    // Not UTF-8.
    "\U0001F1EE",                                                              // The odd letter of a flag,
    "\xFF",                                                                    // a stray byte,
    "\U0001F1EB\U0001F1F7",                                                    // and a whole flag after it.
};

TEST(GraphemesTest, ATextIsCutBetweenWholeCharactersOnly) {
    const std::string text = std::accumulate(characters.begin(), characters.end(), std::string());
    std::vector<size_t> ends = {0};
    for (const std::string& character : characters) ends.push_back(ends.back() + character.size());

    for (size_t count = 0; count <= characters.size() + 1; ++count) {
        EXPECT_EQ(LeadingCharacters(text, count, text.size()).size(), ends[std::min(count, characters.size())])
            << count;
    }
    for (size_t bytes = 0; bytes <= text.size(); ++bytes) {
        const size_t whole = *std::prev(std::ranges::upper_bound(ends, bytes));
        EXPECT_EQ(LeadingCharacters(text, characters.size(), bytes).size(), whole) << bytes;
    }
}

// Unicode's own cases, each a line such as "÷ 0020 × 0308 ÷ 000D ÷": "÷" where a character ends, "×" where not.
TEST(GraphemesTest, CutsAsUnicodesOwnTestsSay) {
    std::ifstream file("/usr/share/unicode/auxiliary/GraphemeBreakTest.txt");
    ASSERT_TRUE(file) << "The package unicode-data holds the tests";
    int cases = 0;
    for (std::string line; std::getline(file, line);) {
        line = line.substr(0, line.find('#'));
        if (line.empty()) continue;
        std::u32string text;
        std::vector<size_t> bounds;
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            if (word == "÷") {
                bounds.push_back(text.size());
            } else if (word != "×") {
                text += static_cast<char32_t>(std::stoul(word, nullptr, 16));
            }
        }
        ++cases;
        EXPECT_EQ(CharacterBounds(text), bounds) << line;
        const std::string utf8 = EncodeUtf8(text);
        EXPECT_EQ(DecodeUtf8(LeadingCharacters(utf8, 1, utf8.size())).size(), bounds[1]) << line;
    }
    EXPECT_EQ(cases, 602);
}

// A consonant, a virama and a consonant are one character in six scripts (Unicode 15.1): the lists of consonants and
// viramas come from Unicode's own tables on this machine, which are older than that rule.
TEST(GraphemesTest, AConjunctIsOneCharacter) {
    const auto load = [](const std::string& name) {
        std::ifstream file("/usr/share/unicode/" + name);
        EXPECT_TRUE(file) << name;
        std::map<char32_t, std::string> values;
        for (std::string line; std::getline(file, line);) {
            line = line.substr(0, line.find('#'));
            const size_t semicolon = line.find(';');
            if (semicolon == std::string::npos) continue;
            const std::string range = line.substr(0, semicolon);
            std::string value = line.substr(semicolon + 1);
            value.erase(std::remove(value.begin(), value.end(), ' '), value.end());
            const size_t dots = range.find("..");
            const auto first = static_cast<char32_t>(std::stoul(range, nullptr, 16));
            const auto last = dots == std::string::npos
                                  ? first
                                  : static_cast<char32_t>(std::stoul(range.substr(dots + 2), nullptr, 16));
            for (char32_t c = first; c <= last; ++c) values[c] = value;
        }
        return values;
    };
    const auto categories = load("IndicSyllabicCategory.txt");
    const auto scripts = load("Scripts.txt");
    const std::set<std::string> six = {"Bengali", "Devanagari", "Gujarati", "Malayalam", "Oriya", "Telugu"};
    const auto inSix = [&](char32_t c) { return scripts.contains(c) && six.contains(scripts.at(c)); };
    const auto is = [&](char32_t c, const char* category) {
        return categories.contains(c) && categories.at(c) == category && inSix(c);
    };
    int consonants = 0;
    for (char32_t c = 0x0900; c < 0x0E00; ++c) {
        if (is(c, "Consonant")) ++consonants;
        const std::u32string before = {c, U'\u094D', U'\u0915'};  // c, virama, ka
        EXPECT_EQ(CharacterBounds(before).size() == 2, is(c, "Consonant")) << std::hex << static_cast<uint32_t>(c);
        if (!inSix(c) || is(c, "Consonant")) continue;
        const std::u32string between = {U'\u0915', c, U'\u0915'};
        EXPECT_EQ(CharacterBounds(between).size() == 2, is(c, "Virama")) << std::hex << static_cast<uint32_t>(c);
    }
    EXPECT_GT(consonants, 200);
}

}  // namespace
}  // namespace vantro
