// The monkey's limits must leave room for pools and caches. Playing the same round again needs none, so it shows a leak
// of a single object.
#include "footprint.h"
#include "gift_links.h"
#include "support/home_test.h"

namespace vantro {
namespace {

class RoundTest : public HomeTest {
protected:
    void DeleteSlime() {
        Press("DeleteButton");
        Press("ConfirmDeleteButton");
    }

    void PlayRound() {
        Make("_default", "Red", "deco_stars", "Mine");
        DeleteSlime();

        Random sameGift(1);
        app->OpenLink(SoundGiftLink(sameGift));
        Step(2);
        Tap("OpenGiftButton");
        StepUntil([&] { return IsShown("PlayGiftButton"); });
        StepSeconds(1);
        Press("PlayGiftButton");
        DeleteSlime();

        for (const char* button : {"ColorizeButton", "FinishPaintingButton", "ClosePaintingButton", "GuessButton",
                                   "CancelGuessButton", "MonsterButton", "CloseMonsterButton"}) {
            Press(button);
            Stir(10);
        }
    }
};

TEST_F(RoundTest, PlayingEverythingOnceMoreLeavesNothingBehind) {
    Open("home");
    PlayRound();
    const Footprint first = Footprint::Of();
    PlayRound();
    const Footprint second = Footprint::Of();
    EXPECT_EQ(second.objects, first.objects);
    EXPECT_LE(second.luaKilobytes, first.luaKilobytes + 8);
}

}  // namespace
}  // namespace vantro
