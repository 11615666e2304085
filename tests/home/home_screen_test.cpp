/*
 * Drives the home scene with presses, drags and passing frames, and checks the slime on the
 * screen, the shelf, the squish slider, the language and the layout. The tests fill `options`
 * before they open or restart the app, and a restart carries on with the same data folder. Two of
 * them compare a state with an earlier one of the same run: the look of the decorations, and the
 * live objects and bytes after many changes of slime.
 */
#include <fmt/format.h>
#include <malloc.h>

#include "engine/assets/resources.h"
#include "engine/io/files.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/slider.h"
#include "slime/records/slime_view_helper.h"
#include "support/home_test.h"
#include "support/lua.h"
#include "support/scene_queries.h"
#include "support/thumb_size.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vantro {
namespace {

using HomeScreenTest = HomeTest;

TEST_F(HomeScreenTest, OpensOnTheSlimeLastChosenOnEveryPlatform) {
    for (const Platform platform : {Platform::Desktop, Platform::Android, Platform::Editor}) {
        // A new folder for each platform, so that every round starts at _default although the one
        // before chose lava.
        const TemporaryFolder data;
        options.dataFolder = data.Path();
        options.profile.platform = platform;
        Open("home");
        EXPECT_EQ(Slime().SlimeName(), "_default");
        EXPECT_TRUE(Eval<bool>("VantroEngine.Input.multiTouchEnabled"));
        EXPECT_FALSE(IsShown("DeleteButton"));

        // The last slime of the shelf is a swipe away.
        EXPECT_FALSE(IsShown("lava"));
        const float shelf = Locate("Shelf").y;
        for (int i = 0; i < 2; ++i) Drag({250, shelf}, {20, shelf});
        StepSeconds(1);
        Press("lava");
        EXPECT_TRUE(IsShown("lava/Tub/Mark"));

        Restart();
        EXPECT_EQ(Slime().SlimeName(), "lava");
        EXPECT_TRUE(IsShown("lava/Tub/Mark"));
        EXPECT_TRUE(IsShown("mermaid") && !IsShown("mermaid/Tub/Mark"));
        // The app goes first, since its data folder leaves scope at the end of the round.
        app.reset();
    }
}

// Where each decoration lies on the sheet at rest, how large it is and what it is made of. The materials of a set often
// share a name and differ in colour.
std::vector<std::string> DecorationLook() {
    // A copy is laid at rest, every mesh point at its original place, so that the wobble of the
    // moment does not enter the look and the live body keeps its own.
    SoftBody rest = Slimer::Instance()->body;
    rest.meshPointPos = rest.origPos;
    std::vector<std::string> look;
    for (SlimeChild child : Slimer::Instance()->children) {
        child.Update(rest);
        const Transform& transform = child.GetGameObject()->GetTransform();
        const Renderer* renderer = child.GetGameObject()->GetComponentInChildren<Renderer>();
        const Material& material = *renderer->SharedMaterial();
        // Four decimals as text allow plain equality: 1.23456 and 1.23458 both read 1.2346.
        look.push_back(fmt::format("{:.4f} {:.4f} {:.4f} {} {}", transform.Position().x, transform.Position().y,
                                   transform.LocalScale().x, material.Name(), ToHexRgb(material.MainColor())));
    }
    return look;
}

TEST_F(HomeScreenTest, ADecoratedSlimeLooksTheSameAfterARestartAndOthersDiffer) {
    Open("home");
    Press("galaxy");
    Step(5);
    const std::vector<std::string> first = DecorationLook();
    // Two empty looks would be equal too.
    ASSERT_GT(first.size(), 10u);

    // With another seed, a scatter drawn from the app's random numbers would come out differently.
    options.seed = 2;
    Restart();
    Step(5);
    EXPECT_EQ(Slime().SlimeName(), "galaxy");
    EXPECT_EQ(DecorationLook(), first);

    // Another slime of the same decorations and feel, under another identity, is scattered otherwise.
    Slime().createElement->elementData.slimeUUID = "another";
    // The record must be taken after the identity has changed; applying it to the same slime lays
    // the decorations anew.
    SlimeData(Slime()).Apply(Slime());
    Step(5);
    EXPECT_NE(DecorationLook(), first);
}

TEST_F(HomeScreenTest, TheSliderSetsTheSquishAndFollowsTheSlime) {
    Open("home");
    const Vector2 handle = Locate("SquishSlider/Track/Handle");
    Drag(handle, handle + Vector2(100, 0));
    EXPECT_EQ(Slime().physicsSpeed, 1);

    Press("butter");
    // Below 1, where the drag left it, so the equality that follows shows that the slider moved
    // with the slime.
    EXPECT_LT(Slime().physicsSpeed, 1);
    EXPECT_EQ(Service<Scene>().Require("SquishSlider").RequireComponent<Slider>().GetValue(), Slime().physicsSpeed);
}

TEST_F(HomeScreenTest, SpeaksChineseToAChineseSystem) {
    options.profile.language = "zh_CN";
    Open("home");
    EXPECT_EQ(TextOf("MakeButton/Caption/Text"), "制作");
    EXPECT_EQ(TextOf("_default/Text"), Slime().createElement->elementData.elementReadNameCN);
    Press("MakeButton");
    EXPECT_EQ(TextOf("MakePanel/Banner/Text"), "选择基底");
}

TEST_F(HomeScreenTest, TheSlimeFillsAnyScreenAndTheControlsStayOnIt) {
    Open("home");
    for (const Screen screen : {Screen{540, 960}, Screen{720, 1600}, Screen{1536, 2048}, Screen{1280, 540}}) {
        SCOPED_TRACE(screen.width);
        Service<Screen>() = screen;
        Step();
        Press("lagoon");
        const Vector2 size(screen.width, screen.height);
        const Vector2 corner = app->ScreenPoint(Slime().body.origPos.back());
        EXPECT_TRUE(corner.x > size.x && corner.y > size.y);
        for (const char* control : {"MakeButton", "MonsterButton", "SquishSlider", "_default"}) {
            const Vector2 point = Locate(control);
            // Clamping changes only a point outside the margin of 20, so equality means inside: on
            // 540 by 960, x from 20 to 520 and y from 20 to 940.
            EXPECT_EQ(point, glm::clamp(point, Vector2(20), size - 20.0f)) << control;
        }
    }
}

TEST_F(HomeScreenTest, EveryControlTakesAThumbOnEveryScreen) {
    for (const Screen& screen : everyScreen) {
        options.screen = screen;
        for (const char* opener : {"", "MakeButton", "ColorizeButton", "GuessButton", "MonsterButton"}) {
            SCOPED_TRACE(opener);
            Open("home");
            if (*opener) Press(opener);
            ExpectEveryControlTakesAThumb(screen);
        }
    }
}

size_t BytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped on their own and counted in hblkhd, not in uordblks, so a leaked
    // picture could be missed without the second term.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

TEST_F(HomeScreenTest, ChangingSlimesLeavesNothingBehind) {
    Open("home");
    // Two materials and decorations, a second kind of decoration, and none; on small pictures, to be quick.
    const std::vector<std::string> names{"doughnut", "foam", "_default", "gold", "lagoon"};
    WriteFile(dataFolder / "files/small.png", EncodePng(Bitmap(32, 32, {200, 90, 160, 255})));
    for (const std::string& name : names) {
        SlimeData record = *SlimeViewHelper::LoadSlimeData(name);
        for (MaterialData* material : {record.slimeMat1.get(), record.slimeMat2.get()}) {
            for (std::string* picture : {&material->mainTx, &material->normalTx, &material->detailAlbedoTx}) {
                if (!picture->empty()) *picture = "small";
            }
        }
        record.childCount = std::min(record.childCount, 12);
        SlimeViewHelper::SaveSlimeData(name, record, false);
    }

    // Held, so that not every change decodes them again.
    const auto templates = LoadAllResources<Material>("Materials");
    const auto clips = LoadAllResources<AudioClip>("Audio");

    // Cycles through the five names from the first on each call. Both 10 and 290 are multiples of
    // five, so both counts are taken with lagoon on the screen and can be compared exactly.
    const auto censusAfter = [&](size_t changes) {
        for (size_t i = 0; i < changes; ++i) {
            app->Send("Slime", "OnChangeSlime", names[i % names.size()]);
            StepUntil([] { return !Slime().IsChangeInProgress(); });
            Step();
        }
        // Objects that only Lua still holds go with its garbage, and the two frames let pending
        // destruction finish before the count.
        RunLua("collectgarbage()");
        Step(2);
        TakeLog();
        const ObjectStore& store = Service<ObjectStore>();
        return std::vector{store.Count(TypeOf<Texture>()), store.Count(TypeOf<Material>()), store.Count(TypeOf<Mesh>()),
                           store.Count(TypeOf<Object>())};
    };
    const std::vector<size_t> early = censusAfter(10);
    const size_t earlyBytes = BytesInUse();
    EXPECT_EQ(censusAfter(290), early);
    // Over 290 changes this allows about 345 bytes for each, so even a small leak in every change
    // shows.
    EXPECT_LT(BytesInUse(), earlyBytes + 100'000);
}

}  // namespace
}  // namespace vantro
