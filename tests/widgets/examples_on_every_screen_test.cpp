// The examples are laid out for a phone held either way and for a tablet: their controls keep a thumb's size.
#include "support/app_test.h"
#include "support/thumb_size.h"

namespace vantro {
namespace {

class ExampleOnEveryScreen : public AppTest, public testing::WithParamInterface<std::string> {};

TEST_P(ExampleOnEveryScreen, TakesAThumbOnEveryControl) {
    for (const Screen& screen : everyScreen) {
        options.screen = screen;
        Open(GetParam());
        Step(30);
        ExpectEveryControlTakesAThumb(screen);
    }
}

// Held sideways, a phone shows what it shows upright nearly as large, and no more crowded.
TEST_P(ExampleOnEveryScreen, HeldSidewaysKeepsItsPartsAsLargeAndApartAsUpright) {
    for (const auto& [upright, sideways] : everyPhoneTurned) {
        SCOPED_TRACE(sideways.width);
        options.screen = upright;
        Open(GetParam());
        Step(30);
        const SeenParts seenUpright = WhatThePlayerSees();
        options.screen = sideways;
        Open(GetParam());
        Step(30);
        ExpectSidewaysLikeUpright(seenUpright, WhatThePlayerSees());
    }
}

// The sprites example's sweets and flowers are world sprites, which a finger drags and taps just the same.
using SpritesExampleOnEveryScreen = AppTest;

TEST_F(SpritesExampleOnEveryScreen, TakesAThumbOnEverySpriteThatAFingerTouches) {
    for (const Screen& screen : everyScreen) {
        options.screen = screen;
        Open("sprites");
        Step(30);
        ExpectEverySpriteTakesAThumb(screen, "Layer");
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleOnEveryScreen,
                         testing::Values("controls", "painting", "sprites", "particles", "widgets"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace vantro
