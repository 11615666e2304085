/*
 * Runs the whole widgets example and works its pages with taps and drags on several screen sizes.
 * OpenAt opens the app and jumps to a page; parts are then found by object name or path, and the
 * tests read their areas, scales and colours as well as the pixels of a screenshot. Taps, areas
 * and pictures share one coordinate system, in pixels with y upward, so points pass between them
 * unconverted.
 */
#include "activities/widgets/link_image_text.h"
#include "activities/widgets/paging/center_view.h"
#include "activities/widgets/paging/page_view.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text.h"
#include "support/app_test.h"
#include "support/drawing_test.h"
#include "support/scene_queries.h"
#include "support/thumb_size.h"

namespace vantro {
namespace {

class WidgetsExampleTest : public AppTest {
protected:
    // The screen is chosen before Open, so the app is laid out for it from the start. The false
    // asks for a jump without a glide.
    void OpenAt(int page, Screen screen = {270, 480}) {
        options.screen = screen;
        Open("widgets");
        ComponentOn<PageView>("Pager").GotoPage(page, false);
        Step();
    }

    static Rect OnScreen(std::string_view object) { return WorldArea(ComponentOn<RectTransform>(object)); }

    // Rounds down to the pixel that holds the point: 12.7 reads pixel 12.
    static Color32 At(const Bitmap& picture, Vector2 point) {
        return picture.At(FloorToInt(point.x), FloorToInt(point.y));
    }

    // Judges by the scale right after the tap, so the object has to be at rest at scale 1
    // beforehand. One still bouncing from an earlier tap would count as an answer.
    bool Bounces(std::string_view tapped, std::string_view object) {
        Tap(tapped);
        return ComponentOn<RectTransform>(object).LocalScale() != Vector3(1);
    }
};

TEST_F(WidgetsExampleTest, FitsPhonesAndTablets) {
    for (const Screen& screen : {Screen{540, 960}, Screen{720, 1600}, Screen{1536, 2048}}) {
        OpenAt(0, screen);
        EXPECT_THAT(OnScreen("Backdrop").Size(), IsNear(Vector2(screen.width, screen.height), 0.1f));
        EXPECT_GE(OnScreen("Title").x, -0.1f);
        const Bitmap picture = Screenshot(fmt::format("widgets_{}x{}", screen.width, screen.height));
        const Rect leaf = OnScreen("Leaf");
        // Three pixels inside the leaf's area, the right top corner is cut away by the rounding
        // and shows white, while the left top one is sharp and has the leaf's colour.
        EXPECT_THAT(At(picture, leaf.Max() - 3.0f), IsColor(Color::white));
        EXPECT_THAT(At(picture, {leaf.x + 3, leaf.Max().y - 3}), IsColor(ComponentOn<Graphic>("Leaf").GetColor()));
    }
}

// The title reads at least as large as the captions under it, on a screen held sideways too.
TEST_F(WidgetsExampleTest, ItsTitleIsNoSmallerThanItsCaptions) {
    // Font sizes compare only after scaling: 40 at a scale of 0.5 reads as 20.
    const auto shownSize = [](std::string_view object) {
        const auto& text = ComponentOn<Text>(object);
        return static_cast<float>(text.FontSize()) * text.GetTransform().LossyScale().y;
    };
    for (const Screen& screen : everyScreen) {
        OpenAt(0, screen);
        EXPECT_GE(shownSize("Title"), shownSize("RoundedCaption")) << screen.width << "x" << screen.height;
        EXPECT_LE(OnScreen("Title").Max().y, OnScreen("Ribbon").Max().y + 0.1f);
        EXPECT_GE(OnScreen("Title").y, OnScreen("Card").Max().y) << "clear of the card";
    }
}

TEST_F(WidgetsExampleTest, ADraggedTreatFeedsTheBlobAndReturnsUnderItsParent) {
    OpenAt(2);
    // Taken before the pull, because the treat hangs under Canvas while it is dragged and its path
    // no longer leads to it.
    const Transform& treat = ComponentOn<RectTransform>("Treats/Drop");
    const Vector2 home = Locate("Treats/Drop");
    Pull(home, Locate("Blob"));
    Step(20);
    EXPECT_EQ(treat.Parent()->Name(), "Canvas");
    Release();
    StepSeconds(1);
    EXPECT_EQ(treat.SiblingIndex(), 1);
    EXPECT_THAT(Locate("Treats/Drop"), IsNear(home, 0.01f));
    EXPECT_EQ(ComponentOn<Graphic>("Blob/Face").GetColor(), ComponentOn<Graphic>("Treats/Drop").GetColor());

    const Vector2 blob = Locate("Blob");
    // The joystick keeps this sideways drag to itself, and the pager stays on its page.
    Drag(Locate("Joystick"), Locate("Joystick") + Vector2(60, 0));
    EXPECT_GT(Locate("Blob").x, blob.x + 10);
    EXPECT_EQ(ComponentOn<PageView>("Pager").CurrentPage(), 2);
}

// Held sideways too, where the page stands in two columns and the star elsewhere.
TEST_F(WidgetsExampleTest, TapsPassThroughTheHolesAndNowhereElse) {
    for (const Screen& screen : {Screen{270, 480}, Screen{960, 540}}) {
        SCOPED_TRACE(screen.width);
        OpenAt(3, screen);
        // The order counts: Gold does not answer at first, but does once Pink has been tapped.
        EXPECT_FALSE(Bounces("Gifts/Gold", "Gold/Tile"));
        EXPECT_TRUE(Bounces("Gifts/Pink", "Pink/Tile"));
        EXPECT_TRUE(Bounces("Gifts/Gold", "Gold/Tile"));

        const auto& story = ComponentOn<LinkImageText>("Story");
        // CaretRect counts shown characters, so the link is looked up in the text without its
        // markup.
        const size_t inLink = ReadLinkMarkup(story.GetText()).shown.find("on the star");
        Tap(Vector2(story.GetTransform().TransformPoint({story.CaretRect(inLink).Center(), 0})));
        const Bitmap picture = Screenshot(fmt::format("widgets_spotlight_{}x{}", screen.width, screen.height));
        EXPECT_THAT(At(picture, Locate("Prize")), IsColor(ComponentOn<Graphic>("Prize").GetColor()));
        // The corner of the hole's square lies outside its circle and stays dark. The picture is
        // taken before the prize is tapped, as that tap closes the spotlight.
        EXPECT_LT(At(picture, OnScreen("Hole").Min() + 2.0f).g, 100) << "the hole is round";
        EXPECT_FALSE(Bounces("Gifts/Mint", "Mint/Tile"));
        EXPECT_TRUE(Bounces("Prize", "Prize"));
        EXPECT_FALSE(IsShown("Spotlight"));
    }
}

TEST_F(WidgetsExampleTest, TheOtherPagesAnswerToFingers) {
    OpenAt(0);
    EXPECT_TRUE(Bounces("Star", "Star"));
    EXPECT_TRUE(Bounces("Leaf", "Leaf"));
    Tap("Shuffle");
    Tap("Next");
    StepSeconds(1);
    Tap("Carousel/Items/Items2");
    StepSeconds(1);
    // The tap goes to the middle of the carousel, where Items2 has come to rest.
    EXPECT_TRUE(Bounces("Carousel", "Carousel/Items/Items2/Icon"));
    Drag(Locate("List"), Locate("List") - Vector2(70, 0));
    StepSeconds(1);
    // The sideways drag on the list has turned the page.
    EXPECT_THAT(Locate("Playground"), IsNear(Locate("Pager"), 0.01f));

    Tap(Vector2(ComponentOn<RectTransform>("PagerDots").GetChild(4).Position()));
    StepSeconds(1);
    Drag(Locate("Height"), Locate("Height") - Vector2(120, 0));
    for (const char* fitted : {"Resized1", "Scaled1", "Twin", "Twin/Outline"}) {
        // A share of the pager's height does not depend on the canvas scale: 28 of 400 is 0.07.
        EXPECT_NEAR(OnScreen(fitted).height / OnScreen("Pager").height, 0.07f, 1e-4f) << fitted;
    }
}

}  // namespace
}  // namespace vantro
