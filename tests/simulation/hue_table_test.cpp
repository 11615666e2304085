/*
 * Checks a table that is made once from a picture and then recolours pixel arrays for one change
 * after another. The first test holds it against a plain conversion of the same table, the others
 * against colours and error texts written out by hand.
 */
#include "slime/simulation/hue_table.h"

#include "support/engine_test.h"
#include "support/plain_simulation.h"

namespace vantro {
namespace {

constexpr Color32 red{255, 0, 0, 255};
constexpr Color32 blue{0, 0, 255, 255};

TEST(HueTable, GivesWhatTheGeneralConversionsDo) {
    Random random(1);
    std::vector<Color32> picture(1001);
    for (Color32& pixel : picture) pixel = ToColor32({random.Fraction(), random.Fraction(), random.Fraction(), 0.5f});
    const HueTable table = HueTable::Of(picture, 7, 0.3f);

    // From no change at all to the far ends of each part, in both directions.
    for (const HueChange& change : {HueChange{}, {0.3f, 0, 0}, {0.1f, 0.4f, -0.2f}, {1, -0.5f, 0.6f}, {-1, 1, -1}}) {
        std::vector<Color32> pixels(picture.size()), expected(picture.size());
        table.Recolor(pixels, change);
        PlainRecolor(table, expected, change);
        for (size_t i = 0; i < pixels.size(); ++i) {
            // A channel may be off by one level of 255 through rounding, but not by two.
            const Color error = ToColor(pixels[i]) - ToColor(expected[i]);
            ASSERT_THAT(Vector4(error.r, error.g, error.b, error.a), IsNear(Vector4(), 1.5f / 255)) << change.hue;
        }
    }
}

TEST(HueTable, TheAverageHueLandsOnTheColour) {
    const HueTable table = HueTable::Of(std::vector{red}, 1, 0);
    // The first colour has half saturation and half brightness, and turns the red without dulling
    // it. Black and white override both, and a colour of NaN ends as black.
    const std::pair<Color, Color32> cases[] = {
        {{0.25f, 0.25f, 0.5f, 1}, blue},
        {Color::black, {0, 0, 0, 255}},
        {Color::white, {255, 255, 255, 255}},
        {{NAN, NAN, NAN, 1}, {0, 0, 0, 255}},
    };
    for (const auto& [color, expected] : cases) {
        std::vector<Color32> pixels(1);
        table.Recolor(pixels, HueChange::Toward(color));
        EXPECT_EQ(pixels[0], expected);
    }
}

TEST(HueTable, ServesAWholeMultipleOfItsEntries) {
    const HueTable table = HueTable::Of(std::vector{red, blue}, 2, 0);
    // Eight pixels are four for each entry, laid out as if each covered a block of 2 by 2 in rows
    // of four. Six are three for each, and the entries fill plain runs.
    std::vector<Color32> pixels(8);
    table.Recolor(pixels, {});
    EXPECT_THAT(pixels, ElementsAre(red, red, blue, blue, red, red, blue, blue));
    pixels.resize(6);
    table.Recolor(pixels, {});
    EXPECT_THAT(pixels, ElementsAre(red, red, red, blue, blue, blue));

    // Three pixels are no multiple of two entries, and a table without entries serves none. Either
    // call must fail before it writes a pixel.
    pixels.assign(3, blue);
    EXPECT_EQ(ErrorOf([&] { table.Recolor(pixels, {}); }), "pixels array size differs from defaultHSVs (3 != 2)");
    EXPECT_EQ(ErrorOf([&] { HueTable().Recolor(pixels, {}); }), "pixels array size differs from defaultHSVs (3 != 0)");
    EXPECT_THAT(pixels, testing::Each(blue));
}

}  // namespace
}  // namespace vantro
