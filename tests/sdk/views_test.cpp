/*
 * Runs the banner camera and the promotion button in an app opened as an Android phone with a
 * screen of 200 by 400. The tests play the SDK's part: `Answer` sets what a query returns, `Send`
 * delivers a message to an object by its name, and `TakeCalls` hands over what the app has called.
 * After a message, frames are stepped so that it can take effect. The outcome is then read from
 * camera projections, from pixels of a screenshot and from the scene.
 */
#include "engine/audio/audio_source.h"
#include "engine/graphics/texture2d.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "sdk/views/camera_banner_adjust.h"
#include "sdk/views/more_game_button.h"
#include "support/app_test.h"
#include "support/scratch_package.h"
#include "support/stand_in_sdk.h"

namespace vantro {
namespace {

namespace sdk = stand_in_sdk;

class SdkViewsTest : public AppTest {
protected:
    // Platform and screen are set before `Open`, so the app starts with them. The coordinates in
    // the tests count on this size.
    SdkViewsTest() {
        options.profile.platform = Platform::Android;
        options.screen = {200, 400};
        Open("sandbox");
        sdk::Connect();
    }

    // Pixels lie row by row: in a picture 200 wide, (100, 39) is index 39 * 200 + 100 = 7900. A
    // point outside the picture throws instead of reading past the end.
    Color32 PixelAt(Vector2 point, const std::string& name = "") {
        const auto picture = Screenshot(name);
        return picture.pixels.at(static_cast<int>(point.y) * picture.width + static_cast<int>(point.x));
    }

    // A single pixel fills the whole icon with one colour, so that a pixel of it can be compared
    // exactly.
    std::string PictureFile(const std::string& name, Color color) {
        const Ref<Texture2D> texture = Create<Texture2D>(1, 1);
        texture->SetPixel(0, 0, color);
        WriteFile(dataFolder / name, texture->EncodeToPng());
        return dataFolder / name;
    }
};

TEST_F(SdkViewsTest, ThePictureMakesRoomForTheBannerAndTakesItBack) {
    Camera& camera = Camera::RequireMain();
    camera.GetGameObject().AddComponent<CameraBannerAdjust>();
    // World points on the lower and upper edge, taken before there is a banner. Later the same two
    // must project to 40 and 400, which shows that the whole picture was squeezed and not merely
    // moved up.
    const Vector3 bottom = camera.ScreenToWorldPoint({100, 0, 5});
    const Vector3 top = camera.ScreenToWorldPoint({100, 400, 5});
    sdk::Answer("getAdBannerWidth", "200");
    sdk::Answer("getAdBannerHeight", "40");
    Step(2);
    EXPECT_FALSE(IsShown("__Img__"));

    sdk::Send("[PluginManager]", "OnAdsExpanded", R"({"ad_type": 2720})");
    Step(2);
    // This answer comes after the banner's message was handled and must not count: the edge
    // checked below stays at 40. The 40 steps of 0.1 seconds let the movement finish.
    sdk::Answer("getAdBannerHeight", "90");
    Step(40, 0.1);
    EXPECT_NEAR(camera.WorldToScreenPoint(bottom).y, 40, 0.1f);
    EXPECT_NEAR(camera.WorldToScreenPoint(top).y, 400, 0.1f);
    EXPECT_EQ(PixelAt({100, 39}, "banner"), ToColor32(Color::black));
    EXPECT_NE(PixelAt({100, 41}), ToColor32(Color::black));

    // Both switches work at once; the test calls no `Step` between them and the checks.
    CameraBannerAdjust::Disable();
    EXPECT_NE(PixelAt({100, 39}), ToColor32(Color::black));
    CameraBannerAdjust::Enable();
    EXPECT_NEAR(camera.WorldToScreenPoint(bottom).y, 40, 0.1f);

    sdk::Send("[PluginManager]", "OnAdsCollapsed", R"({"ad_type": 2720})");
    Step(40, 0.1);
    EXPECT_NEAR(camera.WorldToScreenPoint(bottom).y, 0, 0.1f);
}

TEST_F(SdkViewsTest, ThePromotionButtonRotatesItsIconsAndReportsTheOneClicked) {
    AddSceneObjects(
        R"({"objects": [{"name": "Promotion", "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
        "children": [{"components": [{"type": "RectTransform"}, {"type": "MoreGameButton"}], "children": [
            {"name": "BgImage", "components": [{"type": "Image"}]},
            {"name": "FrontImage", "components": [{"type": "Image"}]},
            {"name": "IconButton", "scale": [0, 0, 0], "components": [{"type": "RectTransform", "sizeDelta": [60, 60]},
                                                                      {"type": "Image"}, {"type": "Button"}]}]}]}]})");
    Step();
    EXPECT_THAT(sdk::TakeCalls(), Contains(R"-(sendEventByMap("moregame_show", {show=yes}))-"));

    const Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    sdk::Answer("getButtonImagePath", PictureFile("button.png", {0, 0, 1, 1}));
    sdk::Answer("getIconsPathForVantro3D", PictureFile("0.png", colors[0]) + "," + PictureFile("1.png", colors[1]));
    sdk::Send("[MoreGameButton]", "OnMoreGameDownloadImagesFinished");
    StepSeconds(1);
    // The first icon may be either one, so the last call tells which. Each turn then expects the
    // other: from 1 the loop checks 1, 0, 1 and ends with `index` at 0, the icon that shows after
    // the last wait.
    int index = sdk::TakeCalls().back() == "moreGameIconChanged(1)";
    for (int turn = 0; turn < 3; ++turn, index = 1 - index) {
        EXPECT_EQ(PixelAt(Locate("IconButton"), fmt::format("promotion_{}", turn)), ToColor32(colors[index]));
        StepSeconds(5.3);
    }

    Tap("IconButton");
    EXPECT_EQ(sdk::TakeCalls().back(), fmt::format("clickedMoreGameButton({})", index));
    int heard = -1;
    auto& button = Service<Scene>().Require("[MoreGameButton]").RequireComponent<MoreGameButton>();
    // With nobody listening, the click above went to the SDK. Now the listener gets the index, and
    // the SDK must hear nothing.
    button.OnMoreGameButtonClickedWithIndex.Add([&](int clicked) { heard = clicked; });
    Tap("IconButton");
    EXPECT_EQ(heard, index);
    EXPECT_THAT(sdk::TakeCalls(), IsEmpty());

    std::vector<std::string> notices;
    button.OnMoreGameAppear.Add([&] { notices.emplace_back("appeared"); });
    button.OnMoreGameDisappear.Add([&] { notices.emplace_back("gone"); });
    sdk::Send("[MoreGameButton]", "OnMoreGameDidAppear");
    sdk::Send("[MoreGameButton]", "OnMoreGameDidDisappear");
    Step();
    EXPECT_THAT(notices, ElementsAre("appeared", "gone"));

    button.OnMoreGameButtonClickedWithIndex.Clear();
    // The listener hides the button during its own click. The sound must therefore play on another
    // object, found by the clip's name, which has to be gone once the sound is over.
    button.OnMoreGameButtonClicked.Add([&] { button.GetGameObject().SetActive(false); });
    button.clickSound = Create<AudioClip>(DecodeSound(AsBytes(ToneFile(1))));
    button.clickSound->SetName("Click");
    Tap("IconButton");
    EXPECT_TRUE(Service<Scene>().Require("Click").RequireComponent<AudioSource>().IsPlaying()) << "though it is hidden";
    StepSeconds(1.1);
    EXPECT_EQ(Service<Scene>().Find("Click"), nullptr);
}

}  // namespace
}  // namespace vantro
