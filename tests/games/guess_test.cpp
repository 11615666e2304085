/*
 * Plays the guessing game through its buttons and strokes, then checks the panels, events, badge
 * and the slime texture that stirring uncovers. A round leads from GuessButton through a choice of
 * two colors to stirring, and ends on a correct or a wrong panel. Picking a color uses up the
 * guess, so a test that plays on has to move the clock's startUtc forward first. Some tests take a
 * shortcut and call Init or OnGuessDiscovered on the component. The last two drive the pacing
 * functions directly, with the clock and the stored preferences as their shared state.
 */
#include <set>

#include "activities/slime_games/guess_pacing.h"
#include "activities/slime_games/guessing_game.h"
#include "engine/base/clock.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/ui/graphic/image.h"
#include "engine/ui/text/text.h"
#include "games_test.h"
#include "support/scene_queries.h"

namespace vantro {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

class GuessTest : public GamesTest {
protected:
    // Looks the component up on each call, so no reference is kept across a Restart.
    static GuessingGame& Game() { return Slime().GetGameObject().RequireComponent<GuessingGame>(); }
};

TEST_F(GuessTest, OnAWideScreenTheBowlLeavesRoomForTheControls) {
    options.screen = {960, 540};
    Open("home");
    // Projects two opposite corners of the bowl's bounds to the screen. A control is clear if it
    // lies wholly to one side, above or below; touching edges count as clear.
    const auto expectClear = [&](std::initializer_list<const char*> controls) {
        const Bounds china = ComponentOn<Renderer>("Bowl/China").GetBounds();
        const Vector2 low = app->ScreenPoint(china.Min()), high = app->ScreenPoint(china.Max());
        for (const char* control : controls) {
            const Rect area = WorldArea(ComponentOn<RectTransform>(control));
            const bool apart =
                area.Max().x <= low.x || high.x <= area.Min().x || area.Max().y <= low.y || high.y <= area.Min().y;
            EXPECT_TRUE(apart) << control;
        }
    };
    Press("GuessButton");
    expectClear({"GuessColorStartPanel/Banner", "LeftOption", "RightOption"});
    Press("LeftOption");
    expectClear({"StirSlimePanel/Banner", "Reminder", "StirSlimePanel/ProgressBar"});
}

TEST_F(GuessTest, StirringUncoversOneOfTheTwoColorsAndJudgesTheGuess) {
    std::set<bool> outcomes;
    // Stops as soon as both outcomes have been seen, and gives up after eight rounds.
    for (int round = 0; round < 8 && outcomes.size() < 2; ++round) {
        Press("GuessButton");
        EXPECT_TRUE(IsShown("Bowl"));
        const auto hueOf = [](const char* option) {
            return ToHsv(Service<Scene>().Require(option).RequireComponent<Image>().GetColor()).h;
        };
        const float guessed = hueOf("LeftOption/Color");
        const float other = hueOf("RightOption/Color");
        Press("LeftOption");

        // A resting finger gets nowhere; from 90 % on it needs none.
        Pull(middle, middle, 30);
        Release();
        EXPECT_EQ(Game().ProgressSlider->GetValue(), 0);
        Stir(410);
        StepUntil([&] { return IsShown("GuessOkButton"); }, 3);
        Step(145);

        const bool isCorrect = IsShown("GuessCorrectPanel");
        EXPECT_NE(isCorrect, IsShown("GuessWrongPanel"));
        outcomes.insert(isCorrect);
        const Bitmap picture = SlimePicture();
        // A texel near the left edge must be fully transparent, so the uncovered picture keeps its
        // cut-out shape.
        EXPECT_EQ(picture.At(5, 128).a, 0);
        for (const Color32 texel : picture.pixels) {
            if (texel.a < 128) continue;
            const Hsv hsv = ToHsv(ToColor(texel));
            ASSERT_GT(hsv.s, 0.5f);
            // Hue is a circle from 0 to 1, so remainder brings the difference into -0.5 to 0.5.
            // Hues 0.99 and 0.01 differ by 0.98, which becomes -0.02 and passes.
            ASSERT_NEAR(std::remainder(hsv.h - (isCorrect ? guessed : other), 1), 0, 0.03f);
        }
        Screenshot(isCorrect ? "guess_correct" : "guess_wrong");

        Press("GuessOkButton");
        ExpectHome();
        // Exactly these two events may have come since the last TakeEvents. The minutes in the
        // first vary, so only its beginning is compared.
        EXPECT_THAT(TakeEvents(),
                    ElementsAre(StartsWith("GuessStart {MinutesSinceLast: "),
                                isCorrect ? "GuessDone {guessStatus: correct}" : "GuessDone {guessStatus: wrong}"));
        // One guess comes back every 20 minutes; without this jump the next round would not open.
        Service<Clock>().startUtc += 20min;
    }
    EXPECT_EQ(outcomes.size(), 2);
}

TEST_F(GuessTest, TheConfettiOfARightGuessLeavesItsWordsReadable) {
    Press("GuessButton");
    Press("LeftOption");
    // Reports the discovery directly, so the panel appears without any stirring.
    Game().OnGuessDiscovered(0.5f, 0.5f);
    ExpectTheWordsReadableThroughTheConfetti("GuessCorrectPanel");
}

TEST_F(GuessTest, LeftInTheMiddleItGivesThePlayersSlimeBackAndOnlyAGuessIsCharged) {
    Press("GuessButton");
    Press("CancelGuessButton");
    ExpectHome();
    EXPECT_THAT(TakeEvents(), Contains("GuessCancel {guessStatus: init}"));
    // No badge means that leaving before a color was picked cost nothing.
    EXPECT_FALSE(IsShown("GuessBadge"));

    Press("GuessButton");
    Press("RightOption");
    ExpectPaintable();
    Stir(30);
    ChangeSlimeFromOutside();
    ExpectHome();
    // The full wait is 1200 seconds; two have passed since the charge, and 1198 seconds read
    // 19:58.
    EXPECT_EQ(TextOf("GuessBadge/Text"), "19:58");

    Restart();
    Press("GuessButton");
    EXPECT_EQ(Slime().SlimeName(), "galaxy");
    // The charge must outlive the restart. The pattern leaves room for up to ten seconds of play.
    EXPECT_THAT(TextOf("GuessWaitPanel/NextGuess/Clock"), testing::MatchesRegex("(19:5.|20:00)"));
    Press("GuessOkButton");
    Service<Clock>().startUtc += 21min;
    Press("GuessButton");
    EXPECT_TRUE(IsShown("LeftOption"));
}

TEST_F(GuessTest, TheDecoyIsNeverANeighbourOnTheWheel) {
    // Without a fitting slime a round gets no further than its two colours, which is quick.
    ReplaceRecord("__guess", R"({"slimeMat1": {"name": "Cutout"}})");
    // Turns the color name written on a button into its position among the children of
    // GuessColorOptions.
    const auto placeOf = [](const char* button) {
        const std::string name =
            Part<Transform>(button).Find("Text")->GetGameObject().RequireComponent<Text>().GetText();
        return Game().GuessColorOptions->Find(name)->SiblingIndex();
    };
    const int count = Game().GuessColorOptions->ChildCount();
    std::set<std::pair<int, int>> pairs;
    for (int round = 0; round < 200; ++round) {
        Game().Init();
        const int left = placeOf("LeftOption");
        // Steps from the left color to the right one, going round the wheel. With 10 colors,
        // places 8 and 1 give (1 - 8 + 10) % 10 = 3. A gap of 0 is the same color; 1 and count - 1
        // are the two neighbours.
        const int gap = (placeOf("RightOption") - left + count) % count;
        EXPECT_TRUE(gap > 1 && gap < count - 1) << gap;
        pairs.emplace(left, gap);
    }
    // Each left color allows every gap but 0, 1 and count - 1, so 10 colors would make 10 * 7 = 70
    // pairs. The rounds above must have produced all of them.
    EXPECT_EQ(pairs.size(), count * (count - 3));
}

TEST_F(GuessTest, ASlimeThatCannotBeUncoveredOpensNoRound) {
    WriteFile(dataFolder / "files/small.png", EncodePng(Bitmap(8, 8, {200, 90, 160, 255})));
    // The records fail in turn on a second material, on a material without a texture, and on the
    // 8x8 picture written above.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"slimeMat1": {"name": "Cutout"}, "slimeMat2": {"name": "Glaze"}})", "Expected material count is 1"},
        {R"({"slimeMat1": {"name": "Cutout"}})", "Missing texture"},
        {R"({"slimeMat1": {"name": "Cutout", "mainTx": "small"}})", "Expected main texture dimensions are 512x512"},
    };
    for (const auto& [record, error] : cases) {
        ReplaceRecord("__guess", record);
        Press("GuessButton");
        EXPECT_THAT(TakeLog(), Contains(error));
        EXPECT_FALSE(IsShown("GuessPanel"));
    }
}

TEST_F(GuessTest, ShiftHurriesItOnlyInTheEditorAndTheSlimeFirmsUpAfterTheSpiral) {
    for (const Platform platform : {Platform::Desktop, Platform::Editor}) {
        options.profile.platform = platform;
        Restart();
        Game().Init();
        // Read before a color is picked, since the round changes this constraint and restores it
        // only at its end.
        const float reach = Slime().relativeMovementConstraint;
        Step();
        Tap("LeftOption");
        Service<Input>().ReportKey(Key::LeftShift, true);
        Step(150);
        // The same 150 steps with Shift held finish the round in the editor but leave it under way
        // on the desktop.
        const bool isOver = platform == Platform::Editor;
        EXPECT_EQ(IsShown("GuessOkButton"), isOver);
        EXPECT_EQ(Slime().relativeMovementConstraint == reach, isOver);
    }
}

using GuessPacingTest = EngineTest;

TEST_F(GuessPacingTest, OneGuessEveryTwentyMinutes) {
    const auto state = [] {
        return std::pair(GuessPacing::GetAvailableGuessCount(), GuessPacing::GetSecondsToNextGuess());
    };
    EXPECT_EQ(state(), std::pair(1, 0));
    GuessPacing::ChargeGuess();
    EXPECT_EQ(state(), std::pair(0, 1200));
    Service<Clock>().startUtc += 19min;
    EXPECT_EQ(state(), std::pair(0, 60));

    // An early guess is owed.
    GuessPacing::ChargeGuess();
    // Sixty seconds were still to wait and the second charge added 1200. Of those 1260, two
    // minutes take off 120, which leaves 1140.
    Service<Clock>().startUtc += 2min;
    EXPECT_EQ(state(), std::pair(0, 1140));
    // Takes back one charge of 1200 seconds. That is more than the 1140 left, and the wait stops
    // at 0 instead of going negative.
    GuessPacing::CreditGuess();
    EXPECT_EQ(state(), std::pair(1, 0));
}

TEST_F(GuessPacingTest, ADamagedTimeIsReportedOnceAndCostsNoGuess) {
    Service<Preferences>().SetString("LastChallengeTime", "noon");
    EXPECT_EQ(GuessPacing::GetAvailableGuessCount(), 1);
    EXPECT_EQ(GuessPacing::GetSecondsToNextGuess(), 0);
    // Both getters above met the damaged value, yet ElementsAre accepts a single message only.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("damaged")));
}

}  // namespace
}  // namespace vantro
