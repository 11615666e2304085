/*
 * Runs the "controls" example as a user would, finding scene objects by name, and checks what its
 * controls do to the rest of the scene. Gestures are aimed at positions looked up from the live
 * layout, so they hold for different screen sizes. Time is then stepped on to let motion finish
 * before the results are read.
 */
#include "engine/scene/scene.h"
#include "engine/scene/tween/animator.h"
#include "engine/ui/graphic/image.h"
#include "engine/ui/scroll/recycling_list.h"
#include "engine/ui/text/text.h"
#include "support/app_test.h"
#include "support/scene_queries.h"

namespace vantro {
namespace {

class ControlsExampleTest : public AppTest {
protected:
    ControlsExampleTest() { Open("controls"); }

    // Picks the cell whose centre is nearest to the shelf's centre in x. The answer holds only
    // until the shelf moves, so it is asked for again before each tap. There must be at least one
    // cell.
    Transform& MiddleCell() {
        const auto distance = [this](Transform* cell) { return std::abs(cell->Position().x - Locate("Shelf").x); };
        return *std::ranges::min(ComponentOn<Transform>("Cells").Children(), {}, distance);
    }
};

TEST_F(ControlsExampleTest, TheSettingsReachTheBlob) {
    Tap("Name");
    // The backspace takes the "!" away again and the newline ends the editing.
    TypeText("Gooey!\b\n");
    EXPECT_EQ(ComponentOn<Text>("Label").GetText(), "Gooey");

    // Multiplying by (0, 1) keeps Title's height and sets x to 0, which pulls the handle to the
    // screen's left edge and so to the low end of its range.
    Drag(Locate("Handle"), Locate("Title") * Vector2(0, 1));
    EXPECT_EQ(ComponentOn<Transform>("Stand").LocalScale().x, 0.5f);

    Tap("Squish");
    EXPECT_LT(ComponentOn<Transform>("Blob").LocalScale().y, 1);
    // Lets the first squish run out; otherwise the scale checked below could still be the one it
    // left.
    StepSeconds(1.1);

    Tap("Awake");
    Tap("Squish");
    EXPECT_EQ(ComponentOn<Animator>("Blob").CurrentState(), "Asleep");
    EXPECT_EQ(ComponentOn<Transform>("Blob").LocalScale().y, 1);
}

// Pull leaves the finger down, so the blob is first checked while held and only flies home after
// Release.
TEST_F(ControlsExampleTest, TheBlobFollowsADragAndGoesHome) {
    const Vector2 home = Locate("Blob");
    Pull(home, Locate("Notes"));
    EXPECT_THAT(Locate("Blob"), IsNear(Locate("Notes"), 1));
    Release();
    StepSeconds(0.7);
    EXPECT_THAT(Locate("Blob"), IsNear(home, 0.01f));
}

TEST_F(ControlsExampleTest, ASwipeScrollsTheShelfAndATapPicksFromIt) {
    const auto& shelf = ComponentOn<RecyclingList>("Shelf");
    const Color first = ComponentOn<Image>("Blob").GetColor();
    // Four cells' width, from a cell well inside the shelf.
    const Vector3 swipe = shelf.CellOf(0)->Position() - shelf.CellOf(4)->Position();
    Drag(shelf.CellOf(3)->Position(), shelf.CellOf(3)->Position() + swipe);
    StepSeconds(0.3);
    Tap(Vector2(MiddleCell().Position()));  // It only stops the shelf.
    StepSeconds(0.4);
    EXPECT_EQ(shelf.CellOf(4), nullptr);
    // Cells that leave are used again, so the count stays small however far the shelf goes.
    EXPECT_LE(shelf.content->ChildCount(), 7);
    EXPECT_EQ(ComponentOn<Image>("Blob").GetColor(), first);

    // Looked up anew, since the shelf moved on between the swipe and the tap that stopped it.
    Transform& cell = MiddleCell();
    Tap(Vector2(cell.Position()));
    StepSeconds(0.4);
    EXPECT_EQ(ComponentOn<Image>("Blob").GetColor(),
              cell.Find("Icon")->GetGameObject().RequireComponent<Image>().GetColor());
}

TEST_F(ControlsExampleTest, TheNotesScrollToTheirLastLineAndShowNowhereElse) {
    // Rounded up, so that the crop starts above the last pixel row that the notes touch. The edge
    // is measured once, and both screenshots are cut at the same place.
    const int notesTop = CeilToInt(WorldArea(ComponentOn<RectTransform>("Notes")).Max().y);
    const auto shelfPixels = [&] { return Screenshot().Cropped({0, notesTop, options.screen.width, notesTop}).pixels; };
    const std::vector<Color32> before = shelfPixels();
    EXPECT_FLOAT_EQ(ComponentOn<ScrollView>("Notes").NormalizedPosition().y, 1);
    Drag(Locate("Notes"), Locate("Squish"));
    StepSeconds(1.5);
    // At the end of the scroll, the bottom of the lines meets the bottom of their window.
    EXPECT_NEAR(WorldArea(ComponentOn<RectTransform>("Lines")).Min().y,
                WorldArea(ComponentOn<RectTransform>("Notes/Window")).Min().y, 0.1f);
    EXPECT_TRUE(shelfPixels() == before);
}

TEST_F(ControlsExampleTest, FitsAndDrawsOnPhonesAndTablets) {
    for (const auto& [width, height] : {std::pair(540, 960), {1080, 2340}, {1536, 2048}, {960, 540}}) {
        // The new size is set before Restart, so the layout starts out with it.
        options.screen = {width, height};
        Restart();
        const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        for (const Transform* half : ComponentOn<Transform>("Page").Children()) {
            for (const Transform* part : half->Children()) {
                // Both corners inside mean the whole upright rectangle is inside.
                const Rect area = WorldArea(*part);
                EXPECT_TRUE(screen.Contains(area.Min()) && screen.Contains(area.Max()))
                    << part->Name() << " at " << width;
            }
        }
        // The pixel at the handle's centre must have the handle's own colour, which shows that it
        // was drawn and that nothing covers it.
        const Vector2 handle = Locate("Handle");
        EXPECT_EQ(
            Screenshot(fmt::format("controls_{}x{}", width, height)).At(RoundToInt(handle.x), RoundToInt(handle.y)),
            ToColor32(ComponentOn<Image>("Handle").GetColor()));
    }
}

}  // namespace
}  // namespace vantro
