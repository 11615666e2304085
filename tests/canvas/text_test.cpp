#include "engine/ui/text/text.h"

#include "canvas/canvas_test.h"
#include "engine/assets/resources.h"
#include "engine/base/encoding.h"
#include "engine/io/files.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/line_breaks.h"
#include "engine/ui/text/text_layout.h"
#include "support/paths.h"

namespace vantro {
namespace {

class TextTest : public CanvasTest {
protected:
    TextTest() { text.SetFontSize(20); }

    // The text with a "|" wherever a new line begins.
    std::string Lines(const std::string& words) {
        text.SetText(words);
        const std::u32string characters = DecodeUtf8(words);
        std::u32string marked;
        for (size_t i = 0; i < characters.size(); ++i) {
            if (i > 0 && text.CaretRect(i).y < text.CaretRect(i - 1).y) marked += '|';
            marked += characters[i];
        }
        return EncodeUtf8(marked);
    }

    const std::vector<UiVertex>& Vertices(const std::string& words) {
        text.SetText(words);
        Step();
        return text.GetRenderer().GetMesh().vertices;
    }

    std::vector<Color32> Picture(const std::string& words) {
        text.SetText(words);
        return Draw().pixels;
    }

    Text& text = Add<Text>({0, 0, 100, 100});
};

TEST_F(TextTest, WrapsBetweenWordsAndChineseCharacters) {
    for (std::string lines :
         {"Squish the |slime", "rainbow-|coloured", "one\n|\n|two", "mmmmm|mmmm", "gooey         |goo",
          "我的史莱姆|很可爱", "我的史莱|姆。好", "我的史莱|（姆）", "我的史莱|slime"}) {
        std::string words = lines;
        std::erase(words, '|');
        EXPECT_EQ(Lines(words), lines);
    }
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(Lines("Squish the slime"), "Squish the slime");
    EXPECT_GT(text.PreferredWidth(), 100);
}

TEST_F(TextTest, AlignsAndTruncates) {
    text.SetText("Goo ");
    const float spare = 100 - text.PreferredWidth();
    const std::pair<TextAnchor, Vector2> corners[] = {{TextAnchor::UpperLeft, {-50, 26}},
                                                      {TextAnchor::MiddleCenter, {spare / 2 - 50, -12}},
                                                      {TextAnchor::LowerRight, {spare - 50, -50}}};
    for (const auto& [alignment, corner] : corners) {
        text.SetAlignment(alignment);
        EXPECT_THAT(text.CaretRect(0).Min(), IsNear(corner, 0.01f));
    }

    EXPECT_EQ(Vertices("1\n2\n3\n4\n5").size(), 4u * 8);
    RectOf(text).SetSizeDelta({100, 5});
    EXPECT_EQ(Vertices("1\n2\n3\n4\n5").size(), 4u * 2);
    text.SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(Vertices("1\n2\n3\n4\n5").size(), 4u * 9);
}

TEST_F(TextTest, EveryCharacterHasFourVerticesEvenInATag) {
    const std::string words = "👍🏽é <color=#FF0000>b</color>c<quad name=Star size=15 width=1 />d";
    const std::u32string characters = DecodeUtf8(words);
    const std::vector<UiVertex> vertices = Vertices(words);
    ASSERT_EQ(vertices.size(), 4 * characters.size());
    const auto quad = [&](std::u32string_view at) { return &vertices[4 * characters.find(at)]; };
    const auto size = [&](std::u32string_view at) { return Vector2(quad(at)[1].position - quad(at)[3].position); };

    EXPECT_EQ(quad(U"b<")->color, ToColor32(red));
    EXPECT_EQ(quad(U"c<")->color, ToColor32(Color::white));
    EXPECT_EQ(size(U"<color"), Vector2(0));
    EXPECT_THAT(size(U"<quad"), IsNear(Vector2(15), 0.01f));
    EXPECT_NEAR(text.CaretRect(characters.size() - 1).x, quad(U"<quad")[3].position.x + 15, 0.01f);
}

TEST_F(TextTest, WhatIsNoTagIsShownAsItStands) {
    for (const char* words : {"a<b", "<color=oops>", "</b>", "<i>", "1 < 2 > 0"}) {
        text.SetSupportRichText(true);
        const std::vector<Color32> rich = Picture(words);
        text.SetSupportRichText(false);
        EXPECT_TRUE(Picture(words) == rich) << words;
    }
}

TEST_F(TextTest, InvalidBytesAndUnknownCharactersDrawAReplacementMark) {
    const std::vector<Color32> marked = Picture("a\uFFFD");
    EXPECT_FALSE(Picture("a") == marked);
    for (const char* words : {"a\xFF", "a\xE4\xB8", "a\U0010FFFD"}) EXPECT_TRUE(Picture(words) == marked);
}

TEST_F(TextTest, EmojiAreJoinedAsTheEmojiFontJoinsThem) {
    // The words, then how many glyphs they have, and how many of those are emoji.
    const std::tuple<const char*, int, int> cases[] = {
        {"Sunny 😀🎉👍🏽🇫🇷", 9, 4},
        {"👨‍👩‍👧", 1, 1},  // a family joined by zero-width joiners
        {"1️⃣ #", 2, 1},           // a keycap, and a plain "#"
        {"😀‍🎉", 2, 2},         // joined, but by no glyph the font has
        {"🏽🇫", 2, 2},            // a skin tone and a letter of a flag, alone
        {"<b>😀</b>", 1, 1},            // emoji in a tag's span
        {"♥ ♥️", 2, 1},          // as text unless the emoji form is asked for
    };
    for (const auto& [words, glyphs, emoji] : cases) {
        const TextLayout layout(words, {20, 1, false, true}, 1e4f);
        const auto& characters = layout.Characters();
        EXPECT_EQ(std::ranges::count_if(characters, [](const auto& c) { return c.glyph.font != nullptr; }), glyphs)
            << words;
        EXPECT_EQ(std::ranges::count_if(characters, [](const auto& c) { return c.glyph.IsEmoji(); }), emoji) << words;
    }
    // A skin tone makes another glyph, as wide as the emoji alone.
    const TextLayout plain("👍", {20, 1, false, false}, 1e4f);
    const TextLayout toned("👍🏽", {20, 1, false, false}, 1e4f);
    EXPECT_NE(plain.Characters()[0].glyph.index, toned.Characters()[0].glyph.index);
    EXPECT_FLOAT_EQ(plain.Size().x, toned.Size().x);
}

// Every script that a player may type or a friend may send has its letters joined, its marks on their letters and its
// direction, from a face of its own.
TEST_F(TextTest, EveryWritingSystemIsShapedAndOrdered) {
    const std::vector<std::string> names = {
        "سلايم", "סליים",     "สไลม์",  "स्लाइम",        "슬라임", "\u1109\u1173\u11AF\u1105\u1161\u110B\u1175\u11B7",
        "Слайм", "Chất nhờn", "z̷a̵l̶g̷o", "Slime سلايم 2"};
    Service<Screen>() = {400, 600};
    canvas.FitToScreen();
    RectOf(text).SetOffsetMax({400, 600});
    text.SetFontSize(40);
    text.SetText(fmt::format("{}", fmt::join(names, "\n")));
    WriteFile(BuildPath("screenshots/writing_systems.png"), EncodePng(Draw()));
    text.SetFontStyle(FontStyle::Bold);
    WriteFile(BuildPath("screenshots/writing_systems_bold.png"), EncodePng(Draw()));

    const Font& sans = *Service<FontFamily>().Replacement(false).font;
    const auto layOut = [](const std::string& words) {
        TextLayout layout(words, {40, 1, false, false}, 1e4f);
        layout.Align({0, 0, 400, 50}, TextAnchor::UpperLeft);
        return layout.Characters();
    };
    for (const std::string& name : names) {
        for (const PlacedCharacter& character : layOut(name)) {
            EXPECT_FALSE(character.glyph.font == &sans && character.glyph.index == sans.GlyphIndex(replacementMark))
                << name;
        }
    }
    // The scripts of more living languages have packaged faces; what none of those covers comes from the system's.
    const std::pair<std::string, std::string> more[] = {
        {"བོད་ཡིག", "Tibetan"},
        {"ދިވެހި", "Thaana"},
        {"ܣܘܪܝܝܐ", "Syriac"},
        {"ᠮᠣᠩᠭᠣᠯ", "Mongolian"},
        {"ᏣᎳᎩ", "Cherokee"},
        {"ᓀᐦᐃᔭᐍᐏᐣ", "CanadianSyllabics"},
        {"ᱥᱟᱱᱛᱟᱲᱤ", "OlChiki"},
        {"ⵜⴰⵎⴰⵣⵉⵖⵜ", "Tifinagh"},
        {"ꦧꦱꦗꦮ", "Javanese"},
        {"ᬩᬲᬩᬮᬶ", "Balinese"},
        {"ᮘᮞ ᮞᮥᮔ᮪ᮓ", "Sundanese"},
        {"𞤀𞤣𞤤𞤢𞤥", "Adlam"},
        {"ߒߞߏ", "NKo"},
        {"ꕙꔤ", "Vai"},
        {"ꆈꌠꉙ", "Yi"},
        {"ꓡꓲ-ꓢꓴ", "Lisu"},
        {"ᨅᨔ ᨕᨘᨁᨗ", ""},  // Buginese, from a font of the system
    };
    std::string shown;
    for (const auto& [name, face] : more) {
        shown += name + "  ";
        for (const PlacedCharacter& character : layOut(name)) {
            const Font* font = character.glyph.font;
            if (!font || IsBreakingSpace(character.code) || character.code == '-') continue;
            EXPECT_NE(font, &sans) << name;
            if (!face.empty()) {
                EXPECT_EQ(font, RequireResource<Font>("Fonts/Scripts/" + face).Get()) << name;
            }
        }
    }
    text.SetFontStyle(FontStyle::Normal);
    text.SetText(shown);
    WriteFile(BuildPath("screenshots/writing_systems_more.png"), EncodePng(Draw()));
    const auto x = [](const PlacedCharacter& character) { return character.pen.x; };

    // Arabic is joined, and read from the right, where its line is aligned.
    const auto arabic = layOut("سلايم");
    const auto alone = layOut("س");
    EXPECT_NE(arabic[0].glyph.index, alone[0].glyph.index);
    EXPECT_GT(x(arabic[0]), x(arabic[4]));
    EXPECT_NEAR(x(arabic[0]) + arabic[0].advance, 400, 0.1f);
    // In a Latin line, the Arabic word and the number that follows it are read from the right.
    const auto mixed = layOut("Slime سلايم 2");
    EXPECT_LT(x(mixed[0]), x(mixed[12]));
    EXPECT_LT(x(mixed[12]), x(mixed[10]));
    EXPECT_LT(x(mixed[10]), x(mixed[6]));
    // A mark's ink lies over its letter.
    const auto zalgo = layOut("z̷a̵l̶g̷o");
    for (size_t mark = 1; mark < 8; mark += 2) {
        const Glyph& glyph = zalgo[mark].glyph;
        const GlyphBitmap ink = glyph.font->Rasterise(glyph.index, 40, 0);
        const float left = x(zalgo[mark]) + zalgo[mark].glyphOffset.x + static_cast<float>(ink.left);
        EXPECT_LT(left, x(zalgo[mark - 1]) + zalgo[mark - 1].advance) << mark;
        EXPECT_GT(left + static_cast<float>(ink.width), x(zalgo[mark - 1])) << mark;
    }
    // A Hangul syllable written in its parts is one glyph.
    const auto jamo = layOut(names[5]);
    EXPECT_EQ(std::ranges::count_if(jamo, [](const auto& c) { return c.glyph.font != nullptr; }), 3);
}

// However many marks are stacked on a letter, none reaches far beyond its line, where the next thing lies; the marks of
// real words all show.
TEST_F(TextTest, MarksStayNearTheirLine) {
    const auto glyphsOf = [](const TextLayout& layout) {
        std::vector<std::pair<Glyph, Vector2>> glyphs;
        for (const PlacedCharacter& character : layout.Characters()) {
            if (character.glyph.font) glyphs.emplace_back(character.glyph, character.glyphOffset);
            for (const PlacedGlyph& more : character.moreGlyphs) glyphs.emplace_back(more.glyph, more.offset);
        }
        return glyphs;
    };
    std::u32string piled = U"e";
    for (char32_t mark = 0x0300; mark < 0x0314; ++mark) piled += mark;  // above
    for (char32_t mark = 0x0316; mark < 0x032A; ++mark) piled += mark;  // below
    const float em = 40;
    const auto piledGlyphs = glyphsOf(TextLayout(EncodeUtf8(piled), {em, 1, false, false}, 1e4f));
    EXPECT_GT(piledGlyphs.size(), 4);
    for (const auto& [glyph, offset] : piledGlyphs) {
        const GlyphBitmap ink = glyph.font->Rasterise(glyph.index, em, 0);
        const float bottom = offset.y + static_cast<float>(ink.bottom);
        EXPECT_LE(bottom + static_cast<float>(ink.height), (FontFamily::ascent + FontFamily::markRoom) * em + 1);
        EXPECT_GE(bottom, -(FontFamily::descent + FontFamily::markRoom) * em - 1);
    }

    for (const std::string words : {"བསྒྲུབས", "ཨོཾ་མ་ཎི", "ปั๋ว", "שָׁלוֹם", "क्षत्रिय", "မြန်မာ", "ស្ត្រី", "Ậ́", "ܫܠܳܡܳܐ"}) {
        const TextLayout layout(words, {em, 1, false, false}, 1e4f);
        const Font& font = *layout.Characters().front().glyph.font;
        const bool rightToLeft = layout.Characters().front().level % 2 == 1;
        EXPECT_EQ(glyphsOf(layout).size(), font.Shape(DecodeUtf8(words), rightToLeft).size()) << words;
    }
}

TEST_F(TextTest, EmojiKeepTheirOwnColoursAndFadeWithTheText) {
    // Yellow is no tint of blue: it can come only from the emoji's own colours.
    const auto yellowPixels = [&](Color color) {
        text.SetColor(color);
        const std::vector<Color32> picture = Picture("😀a");
        return std::ranges::count_if(picture, [](Color32 c) { return c.r > 180 && c.g > 140 && c.b < 90; });
    };
    text.SetFontSize(40);
    EXPECT_GT(yellowPixels(blue), 200);
    EXPECT_EQ(yellowPixels(blue.WithAlpha(0.5f)), 0);
    text.SetColor(blue);
    const std::vector<Color32> picture = Picture("a");
    EXPECT_TRUE(std::ranges::all_of(picture, [](Color32 c) { return c.r == 0 && c.g == 0; }));
}

TEST_F(TextTest, TheLargeFontIsOpenedOnlyWhenNeeded) {
    Vertices("Crème brûlée\n\t!");
    EXPECT_EQ(Service<ObjectStore>().Count(TypeOf<Font>()), 1u);
    // Through the face of Latin, Greek and Cyrillic, to the one of Chinese.
    Vertices("史莱姆");
    EXPECT_EQ(Service<ObjectStore>().Count(TypeOf<Font>()), 3u);
}

TEST_F(TextTest, IsAsSharpAtAnyScaleAndBetweenPixels) {
    text.SetFontSize(40);
    const std::vector<Color32> sharp = Picture("Goo");
    RectOf(text).SetAnchoredPosition({50.3f, 49.6f});
    EXPECT_TRUE(Picture("Goo") == sharp);

    auto& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler.referenceResolution = {25, 25};
    text.SetFontSize(10);
    RectOf(text).SetOffsetMin({0, 0});
    RectOf(text).SetOffsetMax({25, 25});
    EXPECT_TRUE(Picture("Goo") == sharp);
}

TEST_F(TextTest, StaysRightWhenOtherTextFillsTheAtlas) {
    const std::vector<Color32> before = Picture("Goo");
    Text& flood = Add<Text>({500, 0, 1e5f, 1000});
    flood.SetFontSize(Text::largestFontSize);
    flood.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    canvas.SetEnabled(false);
    Step();
    canvas.SetEnabled(true);
    EXPECT_TRUE(Picture("Goo") == before);
    EXPECT_GT(Service<GlyphAtlas>().Generation(), 0);

    // More than can ever fit: the frame still ends, and what is written afterwards is whole.
    std::u32string many;
    for (char32_t code = U'一'; many.size() < 100; ++code) many += code;
    flood.SetText(EncodeUtf8(many));
    Step();
    DestroyImmediate(&flood.GetGameObject());
    EXPECT_TRUE(Picture("Goo ") == before);
}

}  // namespace
}  // namespace vantro
