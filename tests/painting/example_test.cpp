/*
 * Plays the painting example as a user would: drags over four cards, compares screenshots with the
 * one taken at the start, and reads the progress texts before and after the button wipes
 * everything.
 */
#include "engine/graphics/bitmap.h"
#include "support/app_test.h"
#include "support/lua.h"

namespace vantro {
namespace {

using PaintingExample = AppTest;

std::string FigureOf(const std::string& card) {
    return Eval<std::string>("VantroEngine.GameObject.Find('/Canvas/Upper/" + card +
                             "/Note'):GetComponent('Text').text");
}

TEST_F(PaintingExample, EachCardTakesAStrokeAndTheButtonWipesThemAll) {
    Open("painting");
    const Bitmap fresh = Screenshot();
    const auto differs = [&](const Bitmap& picture, Vector2 at) {
        return picture.At(at.x, at.y) != fresh.At(at.x, at.y);
    };

    const std::array surfaces = {Locate("Sprite"), Locate("Foil"), Locate("Paper"), Locate("Egg")};
    const Vector2 reach(fresh.width / 10, 0), above(0, fresh.width / 8);
    for (const Vector2& middle : surfaces) Drag(middle - reach, middle + reach);
    const Bitmap painted = Screenshot("painting");
    // The second half makes sure that the drag left a mark and did not fill the card.
    for (const Vector2& middle : surfaces) EXPECT_TRUE(differs(painted, middle) && !differs(painted, middle + above));
    EXPECT_THAT(FigureOf("Scribble"), testing::MatchesRegex("[1-9][0-9]?%"));

    // Eleven long drags over the foil, from -2 to +2 times above in steps of 0.4, lie close enough
    // to finish the card.
    for (float row = -5; row <= 5; ++row) {
        const Vector2 middle = surfaces[1] + above * row * 0.4f;
        Drag(middle - reach * 2.2f, middle + reach * 2.2f, 3);
    }
    EXPECT_EQ(FigureOf("Eraser"), "Done!");

    Tap("Again");
    const Bitmap wiped = Screenshot();
    for (const Vector2& middle : surfaces) EXPECT_FALSE(differs(wiped, middle));
    EXPECT_EQ(FigureOf("Eraser"), "0%");
}

}  // namespace
}  // namespace vantro
