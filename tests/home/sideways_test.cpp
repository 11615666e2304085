// Held sideways, every screen of the toy and every state of its activities keeps what the player reads and touches at
// nearly the size that it has upright on the same phone, and no more crowded.
#include "activities/slime_games/guessing_game.h"
#include "core/util/text_codes.h"
#include "engine/graphics/renderer.h"
#include "engine/io/files.h"
#include "support/failing_disk.h"
#include "support/home_test.h"
#include "support/paths.h"
#include "support/scene_queries.h"
#include "support/thumb_size.h"

namespace vantro {
namespace {

class SidewaysTest;

struct State {
    const char* name;
    const char* scene;
    const char* canvas;
    std::function<void(SidewaysTest&)> show;  // Brings the state up from the scene's start.
};

class SidewaysTest : public HomeTest, public testing::WithParamInterface<State> {
public:
    using HomeTest::Press;
    using HomeTest::Step;
    using HomeTest::StepSeconds;
    using HomeTest::StirUntil;
    // As if the stirring had found the guess right.
    void Guessed() {
        Slime().GetGameObject().RequireComponent<GuessingGame>().OnGuessDiscovered(0.5f, 0.5f);
        StepSeconds(3);
    }
    // The steps of making a slime, each after the one before.
    void PourBase() {
        Press("MakeButton");
        Press("butter");
    }
    void SetBase() {
        PourBase();
        StirUntil("Choices");
    }
    void ChooseColour() {
        SetBase();
        Press("Red");
    }
    void StirColourIn() {
        ChooseColour();
        StirUntil("deco_stars");
    }
    void ChooseDecorations() {
        StirColourIn();
        Press("deco_stars");
    }
    // Stirs for that many frames, and lets the finger rest until the hint to stir shows.
    void Rest(int stirred) {
        Stir(stirred);
        StepSeconds(2);
    }
    // The message that the disk would not take the package, and the button to try again.
    void FailToUnpack() {
        const FailingDisk disk(options.dataFolder + "/files/lua", EIO);
        StepUntil([&] { return IsShown("StartButton"); });
    }
    void OpenGift() {
        const Bytes file = ReadFile(SourcePath("tests/data/slime-files/painted.slm"));
        app->OpenLink("https://gifts.example/slime?v=2.1.0&t=gift&l=Minty+Swirl&m=&cb=F5569B&cr=FFD23F&d=" +
                      Base64UriSafeEncode(file));
        StepUntil([&] { return IsShown("OpenGiftButton"); });
        StepSeconds(1);
    }
    void Unwrap() {
        OpenGift();
        app->Send("/Slime", "OnOpenGiftClick");
        StepUntil([&] { return IsShown("PlayGiftButton"); });
        StepSeconds(3);
    }

protected:
    SeenParts SeenOn(const Screen& screen) {
        // A fresh folder, so that a guess or a gift of the first look changes nothing for the second.
        app.reset();
        data_.emplace();
        options.dataFolder = data_->Path();
        options.screen = screen;
        HomeTest::Open(GetParam().scene);
        GetParam().show(*this);
        SeenParts parts = WhatThePlayerSees(GetParam().canvas);
        // The bowl is in the world, but the player stirs in it, and reads the hints over it.
        if (const GameObject* bowl = Service<Scene>().Find("/Props/Bowl"); bowl && bowl->IsActiveInHierarchy()) {
            const Bounds china = ComponentOn<Renderer>("Bowl/China").GetBounds();
            const Vector2 low = app->ScreenPoint(china.Min()), high = app->ScreenPoint(china.Max());
            const Rect area = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
            AddSeenPart(parts, "/Props/Bowl", area, std::min(area.width, area.height));
        }
        Screenshot(fmt::format("sideways_{}_{}x{}", GetParam().name, screen.width, screen.height));
        return parts;
    }

private:
    std::optional<TemporaryFolder> data_;
};

TEST_P(SidewaysTest, KeepsItsPartsAsLargeAndApartAsUpright) {
    for (const auto& [upright, sideways] : everyPhoneTurned) {
        SCOPED_TRACE(sideways.width);
        const SeenParts before = SeenOn(upright);
        const SeenParts after = SeenOn(sideways);
        ExpectSidewaysLikeUpright(before, after);
    }
}

void Nothing(SidewaysTest& test) {
    test.StepSeconds(1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, SidewaysTest,
    testing::Values(State{"launch", "launch", "GameCanvas", [](SidewaysTest& test) { test.Step(10); }},
                    State{"launch_failed", "launch", "GameCanvas", [](SidewaysTest& test) { test.FailToUnpack(); }},
                    State{"home", "home", "Canvas", Nothing},
                    State{"make", "home", "Canvas", [](SidewaysTest& test) { test.Press("MakeButton"); }},
                    // Each step of making a slime, its hint to stir shown, as when the player's finger rests.
                    State{"make_base", "home", "Canvas",
                          [](SidewaysTest& test) {
                              test.PourBase();
                              test.Rest(30);
                          }},
                    State{"make_colour", "home", "Canvas", [](SidewaysTest& test) { test.SetBase(); }},
                    State{"make_colour_stir", "home", "Canvas",
                          [](SidewaysTest& test) {
                              test.ChooseColour();
                              test.Rest(60);
                          }},
                    State{"make_decorations", "home", "Canvas", [](SidewaysTest& test) { test.StirColourIn(); }},
                    State{"make_decorations_stir", "home", "Canvas",
                          [](SidewaysTest& test) {
                              test.ChooseDecorations();
                              test.Rest(20);
                          }},
                    State{"make_naming", "home", "Canvas",
                          [](SidewaysTest& test) {
                              test.ChooseDecorations();
                              test.StirUntil("Naming");
                          }},
                    State{"colour", "home", "Canvas", [](SidewaysTest& test) { test.Press("ColorizeButton"); }},
                    State{"colour_done", "home", "Canvas",
                          [](SidewaysTest& test) {
                              test.Press("ColorizeButton");
                              test.Press("FinishPaintingButton");
                              test.StepSeconds(3);
                          }},
                    State{"guess", "home", "Canvas", [](SidewaysTest& test) { test.Press("GuessButton"); }},
                    State{"guess_stir", "home", "Canvas",
                          [](SidewaysTest& test) {
                              test.Press("GuessButton");
                              test.Press("LeftOption");
                          }},
                    State{"guess_right", "home", "Canvas",
                          [](SidewaysTest& test) {
                              test.Press("GuessButton");
                              test.Press("LeftOption");
                              test.Guessed();
                          }},
                    State{"monster", "home", "Canvas", [](SidewaysTest& test) { test.Press("MonsterButton"); }},
                    State{"gift", "home", "Canvas", [](SidewaysTest& test) { test.OpenGift(); }},
                    State{"gift_card", "home", "Canvas", [](SidewaysTest& test) { test.Unwrap(); }},
                    State{"sandbox", "sandbox", "Canvas", Nothing}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vantro
