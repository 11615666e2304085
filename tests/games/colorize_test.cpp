/*
 * Plays the colouring activity through its buttons and fingers, from the home screen and back to
 * it. The tests read the paint from the slime's own texture, as the width of the painted part of
 * its middle row or as hues. On the way home the slime must again be what it was before, and the
 * analytics events tell which way the activity ended. Further tests break in from outside, with a
 * second finger, a changed slime, a texture of the wrong size or the Control key.
 */
#include <set>

#include "engine/input/input.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic/image.h"
#include "engine/ui/graphic/raw_image.h"
#include "games_test.h"

namespace vantro {
namespace {

using testing::StartsWith;

class ColorizeTest : public GamesTest {
protected:
    // How many texels of the painting's middle row differ from white.
    static int PaintedWidth() {
        const Bitmap picture = SlimePicture();
        int count = 0;
        // Paint is told from white by its saturation, so a grey would not be counted.
        for (int x = 0; x < picture.width; ++x) count += ToHsv(ToColor(picture.At(x, 128))).s > 0.01f;
        return count;
    }
};

TEST_F(ColorizeTest, FromItsButtonToAPictureAndHome) {
    Press("ColorizeButton");
    EXPECT_FALSE(IsShown("MakeButton"));
    EXPECT_TRUE(IsShown("StirExamplePanel"));
    ExpectPaintable();

    Tap("ColorBlue");
    EXPECT_EQ(Locate("ColorSelector"), Locate("ColorBlue"));
    // Choosing a colour leaves no paint on the slime.
    EXPECT_EQ(PaintedWidth(), 0);
    Pull(middle - Vector2(20, 0), middle + Vector2(20, 0), 20);
    // Looked at with the finger still down: the start panel and the example go when painting
    // begins, not when it ends.
    EXPECT_EQ(Part<CanvasGroup>("StartPanel").alpha, 0);
    EXPECT_FALSE(IsShown("StirExamplePanel"));
    Release();
    EXPECT_NEAR(ToHsv(ToColor(SlimePicture().At(128, 128))).h, ToHsv(Part<Image>("ColorBlue").GetColor()).h, 0.05f);

    Press("FinishPaintingButton");
    const Bitmap picture = Part<RawImage>("PaintingImage").MainTexture()->Snapshot();
    ASSERT_EQ(picture.height, 480);
    EXPECT_GT(picture.At(135, 240).b, picture.At(135, 240).r + 60);
    EXPECT_EQ(Slime().fingerPressStrength, 2);
    Screenshot("colorize_done");

    Press("SaveButton");
    Press("WallpaperButton");
    EXPECT_TRUE(IsShown("DonePanel/Note"));
    Press("PaintAgainButton");
    // Painting again starts from a white slime and sends a second ColorizeStart.
    EXPECT_EQ(PaintedWidth(), 0);
    Press("FinishPaintingButton");
    Press("ClosePaintingButton");
    ExpectHome();
    // Closing a finished picture sends no ColorizeClose; that event comes when a painting is left
    // unfinished, as in the test below.
    EXPECT_THAT(TakeEvents(), ElementsAre("ColorizeStart {}", StartsWith("ColorizeSave {duration: 0."),
                                          StartsWith("ColorizeWallpaper {duration: 0."), "ColorizeStart {}"));
}

TEST_F(ColorizeTest, TheConfettiOfAFinishedPictureLeavesItsWordsReadable) {
    Press("ColorizeButton");
    Press("FinishPaintingButton");
    ExpectTheWordsReadableThroughTheConfetti("DonePanel");
}

TEST_F(ColorizeTest, TheBrushGrowsOnlyWhileTheFingerMoves) {
    Press("ColorizeButton");
    Pull(middle, middle, 0);
    const Bitmap dab = SlimePicture();
    EXPECT_EQ(PaintedWidth(), 19);  // A radius of 10, whose rim has no weight.
    // A finger that rests for 30 frames adds nothing, down to the last texel.
    Step(30);
    EXPECT_TRUE(SlimePicture().pixels == dab.pixels);

    // The finger trembles by one unit up and down, so the width of the middle row shows the brush
    // and not the length of a stroke. A width of 43 is 2 * 22 - 1, a radius that has grown from 10
    // to about 22.
    for (int frame = 0; frame < 120; ++frame) {
        app->Touch(0, TouchReport::Action::Move, middle + Vector2(0, frame % 2));
        Step();
    }
    EXPECT_NEAR(PaintedWidth(), 43, 1);
    Release();

    // Far beyond the slime's corner.
    Drag(middle, {-5000, 9000});
}

TEST_F(ColorizeTest, TheRainbowRunsThroughAllHues) {
    Press("ColorizeButton");
    Tap("ColorRainbow");
    Drag({10, 120}, {260, 420}, 55);
    std::set<int> sixths;
    for (const Color32 texel : SlimePicture().pixels) {
        // Pale rims are left out, as their hue says little. Hues from 0 to 1 times 6 give the
        // numbers 0 to 5, and each must turn up.
        if (const Hsv hsv = ToHsv(ToColor(texel)); hsv.s > 0.4f) sixths.insert(TruncateToInt(hsv.h * 6));
    }
    EXPECT_EQ(sixths.size(), 6);
}

TEST_F(ColorizeTest, LeftInTheMiddleItGivesThePlayersSlimeBack) {
    Press("ColorizeButton");
    Stir(10);
    Press("LeavePaintingButton");
    // Staying returns to the painting, so the question can be asked and answered once more.
    Press("StayButton");
    Press("LeavePaintingButton");
    Press("LeaveButton");
    ExpectHome();

    Press("ColorizeButton");
    Pull(middle, middle + Vector2(30, 0));
    // The slime changes in the middle of a stroke. Home must be back before the finger is lifted,
    // and the late release may do no harm.
    ChangeSlimeFromOutside();
    ExpectHome();
    Release();
    const auto closed = StartsWith("ColorizeClose {duration: ");
    EXPECT_THAT(TakeEvents(), ElementsAre("ColorizeStart {}", closed, "ColorizeStart {}", closed));
}

TEST_F(ColorizeTest, TwoFingersOpenOnlyOneActivity) {
    // Both fingers go down in one frame and up in one frame, so both buttons are pressed at once.
    // Exactly one panel may show.
    for (const auto action : {TouchReport::Action::Down, TouchReport::Action::Up}) {
        app->Touch(0, action, Locate("ColorizeButton"));
        app->Touch(1, action, Locate("MonsterButton"));
        Step();
    }
    EXPECT_NE(IsShown("ColorizePanel"), IsShown("MonsterPanel"));
}

TEST_F(ColorizeTest, ASlimeWithATextureOfAnotherSizeEndsItAtOnce) {
    // 8 * 8 gives the 64 texels of the message. The record must be replaced before the button is
    // pressed, as the activity's slime is read from it.
    WriteFile(dataFolder / "files/small.png", EncodePng(Bitmap(8, 8, {200, 90, 160, 255})));
    ReplaceRecord("__colorize", R"({"slimeMat1": {"name": "Glossy", "mainTx": "small"}})");
    Press("ColorizeButton");
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("defaultHSVs array size is not 512x512: 64")));
    Press("ClosePaintingButton");
    ExpectHome();
}

TEST_F(ColorizeTest, InTheEditorControlEndsItAndSavingSpendsTheButton) {
    // The platform is set before the restart, so that the app starts with it.
    options.profile.platform = Platform::Editor;
    Restart();
    Press("ColorizeButton");
    // The key takes the place of the finish button: the save button can be tapped after it.
    Service<Input>().ReportKey(Key::LeftControl, true);
    Step();
    Tap("SaveButton");
    // The busy panel is up at 0.3 seconds and gone by 0.6, and the save button stays spent.
    StepSeconds(0.3);
    EXPECT_TRUE(IsShown("BusyPanel"));
    StepSeconds(0.3);
    EXPECT_FALSE(IsShown("BusyPanel"));
    EXPECT_FALSE(Part<Button>("SaveButton").interactable);
}

}  // namespace
}  // namespace vantro
