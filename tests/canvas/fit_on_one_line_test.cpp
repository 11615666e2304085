/*
 * Checks how FitOnOneLine makes words fit a label 100 units wide: it shrinks the font down to a
 * lower limit, then shortens the text and ends it in "…". Each test runs it on the fixture's one
 * label and reads back the text and font size it left there. Measuring goes through that same
 * label and overwrites both, so results are copied out before they are checked. Further tests
 * cover where a cut may fall among joined characters and on which side the mark is drawn.
 */
#include "engine/ui/text/fit_on_one_line.h"

#include "canvas/canvas_test.h"
#include "engine/base/encoding.h"
#include "engine/ui/text/text.h"

namespace vantro {
namespace {

constexpr int largest = 20, smallest = 14;

class FitOnOneLineTest : public CanvasTest {
protected:
    // Leaves the label with these words and this size, so what FitOnOneLine put there is lost
    // after the first call.
    bool Fits(const std::string& words, int size) {
        label.SetText(words);
        label.SetFontSize(size);
        return label.PreferredWidth() <= RectOf(label).GetRect().width;
    }

    Text& label = Add<Text>({0, 0, 100, 30});
};

TEST_F(FitOnOneLineTest, ShrinksALabelAndThenCutsItShort) {
    const std::string cut = "…";
    struct Case {
        std::string words;
        bool shrunk, isCut;
    };
    const Case cases[] = {{"Goo", false, false},
                          {"Squishy goo", true, false},
                          {"Squishy rainbow goo", true, true},
                          {"Squishy goo, rainbow", true, true}};
    for (const auto& [words, shrunk, isCut] : cases) {
        SCOPED_TRACE(words);
        // Wrapped before, as a card's label is.
        label.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
        FitOnOneLine(label, words, largest, smallest);
        const std::string shown = label.GetText();
        const int size = label.FontSize();
        EXPECT_EQ(label.HorizontalOverflow(), HorizontalWrapMode::Overflow);
        EXPECT_TRUE(Fits(shown, size));
        EXPECT_EQ(size < largest, shrunk);
        if (size < largest) {
            // A result of 17 passes only if the whole words are too wide at 18. At 14 nothing is
            // measured, since no smaller size is allowed.
            EXPECT_TRUE(size == smallest || !Fits(words, size + 1)) << "not the largest size";
        }
        if (!isCut) {
            EXPECT_EQ(shown, words);
            continue;
        }
        EXPECT_EQ(size, smallest);
        // An ASSERT, because the subtraction below would wrap round for a text shorter than the
        // mark.
        ASSERT_TRUE(shown.ends_with(cut));
        const std::string start = shown.substr(0, shown.size() - cut.size());
        EXPECT_TRUE(words.starts_with(start));
        EXPECT_FALSE(start.ends_with(' ')) << "a space before the mark";
        const size_t nextWord = words.find_first_not_of(' ', start.size());
        // Tries the start with its skipped spaces and one more letter. If the start is "Squishy"
        // in "Squishy rainbow goo", nextWord is 8 and "Squishy r…" must be too wide. Adding one
        // byte adds one letter only while the words are ASCII.
        EXPECT_FALSE(Fits(words.substr(0, nextWord + 1) + cut, smallest)) << "not the longest start";
    }
}

TEST_F(FitOnOneLineTest, KeepsOrDropsAnEmojiSequenceWhole) {
    const char* const sequences[] = {"👍🏽", "👨‍👩‍👧", "🇫🇷", "e\u0301"};
    for (const std::string sequence : sequences) {
        // Each padding puts the end of the room at another place in the sequences.
        for (size_t padding = 0; padding < 12; ++padding) {
            const std::string pad(padding, 'm');
            std::string words = pad;
            for (int i = 0; i < 20; ++i) words += sequence;
            SCOPED_TRACE(words);
            FitOnOneLine(label, words, largest, smallest);
            std::string shown = label.GetText();
            EXPECT_TRUE(Fits(shown, label.FontSize()));
            ASSERT_TRUE(shown.ends_with("…"));
            shown.resize(shown.size() - std::string_view("…").size());
            // What is left is some of the padding, or all of it and whole sequences.
            if (shown.size() <= pad.size()) {
                EXPECT_EQ(shown, pad.substr(0, shown.size()));
                continue;
            }
            EXPECT_TRUE(shown.starts_with(pad));
            const std::string_view rest = std::string_view(shown).substr(pad.size());
            EXPECT_EQ(rest.size() % sequence.size(), 0u) << rest;
            for (size_t at = 0; at < rest.size(); at += sequence.size()) {
                EXPECT_EQ(rest.substr(at, sequence.size()), sequence) << rest;
            }
        }
    }
}

// The "…" stands where a cut label ends, whatever directions the label itself sets: at the right of a label in Latin,
// even one that turns itself round, and at the left of one in Arabic.
TEST_F(FitOnOneLineTest, TheMarkOfACutStandsAtTheEndOfTheLabel) {
    // The direction controls are never closed in these words, so their effect would run on over
    // the mark too unless something ends it. The flag is the direction of the label as a whole.
    const std::pair<std::string, bool> cases[] = {{"Goo goo goo goo goo goo goo", false},
                                                  {"\u202EGoo goo goo goo goo goo goo", false},
                                                  {"Goo \u2067goo goo goo goo goo goo", false},
                                                  {"سلايم سلايم سلايم سلايم", true},
                                                  {"سلايم \u202Dسلايم سلايم سلايم", true}};
    for (const auto& [words, rightToLeft] : cases) {
        SCOPED_TRACE(words);
        FitOnOneLine(label, words, largest, smallest);
        // Carets are counted in characters, not bytes, and the mark is the last one: of 10
        // characters, 0 to 8 go into places and 9 is the mark.
        const size_t characters = DecodeUtf8(label.GetText()).size();
        ASSERT_TRUE(label.GetText().ends_with("…"));
        std::vector<float> places;
        for (size_t i = 0; i + 1 < characters; ++i) places.push_back(label.CaretRect(i).x);
        const float mark = label.CaretRect(characters - 1).x;
        if (rightToLeft) {
            EXPECT_LE(mark, std::ranges::min(places));
        } else {
            EXPECT_GE(mark, std::ranges::max(places));
        }
    }
}

}  // namespace
}  // namespace vantro
