#include "engine/scene/scene.h"
#include "engine/scene/tween/animator.h"
#include "engine/ui/graphic/image.h"
#include "engine/ui/scroll/recycling_list.h"
#include "engine/ui/text/text.h"
#include "support/app_test.h"

namespace vantro {
namespace {

class ControlsExampleTest : public AppTest {
protected:
    ControlsExampleTest() { Open("controls"); }

    template <class T>
    static T& Get(std::string_view object) {
        return Service<Scene>().Require(object).RequireComponent<T>();
    }

    Transform& MiddleCell() {
        const auto distance = [this](Transform* cell) { return std::abs(cell->Position().x - Locate("Shelf").x); };
        return *std::ranges::min(Get<Transform>("Cells").Children(), {}, distance);
    }
};

TEST_F(ControlsExampleTest, TheSettingsReachTheBlob) {
    Tap("Name");
    TypeText("Gooey!\b\n");
    EXPECT_EQ(Get<Text>("Label").GetText(), "Gooey");

    Drag(Locate("Handle"), Locate("Title") * Vector2(0, 1));
    EXPECT_EQ(Get<Transform>("Stand").LocalScale().x, 0.5f);

    Tap("Squish");
    EXPECT_LT(Get<Transform>("Blob").LocalScale().y, 1);
    StepSeconds(1.1);

    Tap("Awake");
    Tap("Squish");
    EXPECT_EQ(Get<Animator>("Blob").CurrentState(), "Asleep");
    EXPECT_EQ(Get<Transform>("Blob").LocalScale().y, 1);
}

TEST_F(ControlsExampleTest, TheBlobFollowsADragAndGoesHome) {
    const Vector2 home = Locate("Blob");
    Pull(home, Locate("Notes"));
    EXPECT_THAT(Locate("Blob"), IsNear(Locate("Notes"), 1));
    Release();
    StepSeconds(0.7);
    EXPECT_THAT(Locate("Blob"), IsNear(home, 0.01f));
}

TEST_F(ControlsExampleTest, ASwipeScrollsTheShelfAndATapPicksFromIt) {
    const auto& shelf = Get<RecyclingList>("Shelf");
    const Color first = Get<Image>("Blob").GetColor();
    Drag(shelf.CellOf(4)->Position(), shelf.CellOf(0)->Position());
    StepSeconds(0.3);
    Tap(Vector2(MiddleCell().Position()));  // It only stops the shelf.
    StepSeconds(0.4);
    EXPECT_EQ(shelf.CellOf(4), nullptr);
    EXPECT_LE(shelf.content->ChildCount(), 7);
    EXPECT_EQ(Get<Image>("Blob").GetColor(), first);

    Transform& cell = MiddleCell();
    Tap(Vector2(cell.Position()));
    StepSeconds(0.4);
    EXPECT_EQ(Get<Image>("Blob").GetColor(), cell.Find("Icon")->GetGameObject().RequireComponent<Image>().GetColor());
}

TEST_F(ControlsExampleTest, TheNotesScrollToTheirLastLineAndShowNowhereElse) {
    const int notesTop = CeilToInt(Get<RectTransform>("Notes").WorldCorners()[1].y);
    const auto shelfPixels = [&] { return Screenshot().Cropped({0, notesTop, options.screen.width, notesTop}).pixels; };
    const std::vector<Color32> before = shelfPixels();
    EXPECT_FLOAT_EQ(Get<ScrollView>("Notes").NormalizedPosition().y, 1);
    Drag(Locate("Notes"), Locate("Squish"));
    StepSeconds(1.5);
    EXPECT_NEAR(Get<RectTransform>("Lines").WorldCorners()[0].y, Get<RectTransform>("Notes/Window").WorldCorners()[0].y,
                0.1f);
    EXPECT_TRUE(shelfPixels() == before);
}

TEST_F(ControlsExampleTest, FitsAndDrawsOnPhonesAndTablets) {
    for (const auto& [width, height] : {std::pair(540, 960), {1080, 2340}, {1536, 2048}}) {
        options.screen = {width, height};
        Restart();
        const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        for (const Transform* part : Get<Transform>("Page").Children()) {
            for (const Vector3& corner : part->GetGameObject().RequireComponent<RectTransform>().WorldCorners()) {
                EXPECT_TRUE(screen.Contains(corner)) << part->Name() << " at " << width;
            }
        }
        const Vector2 handle = Locate("Handle");
        EXPECT_EQ(
            Screenshot(fmt::format("controls_{}x{}", width, height)).At(RoundToInt(handle.x), RoundToInt(handle.y)),
            ToColor32(Get<Image>("Handle").GetColor()));
    }
}

}  // namespace
}  // namespace vantro
