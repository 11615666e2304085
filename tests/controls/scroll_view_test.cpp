/*
 * Checks how a scroll view follows fingers and the wheel, coasts, and treats the ends of its
 * content. The tests drag in screen pixels and read the content's offset back as a distance
 * scrolled, 0 at the bottom and 1600 at the top. A drag leaves the finger down, so a test can look
 * at the content before the release and again after it.
 */
#include "engine/ui/scroll/scroll_view.h"

#include "pointer_test.h"

namespace vantro {
namespace {

// A view of 400 by 400 at the bottom of content that is 2000 high.
class ScrollViewTest : public PointerTest {
protected:
    ScrollViewTest() {
        view.horizontal = false;
        view.content = Panel("Content", {0, 0, 800, 2000}, &view.GetGameObject()).GetComponent<RectTransform>();
        Step();
    }

    float Scrolled() const { return -view.content->OffsetMin().y; }

    ScrollView& view = Panel("View", {0, 0, 400, 400}).AddComponent<ScrollView>();
};

TEST_F(ScrollViewTest, FollowsTheFingerOnItsAxisThenCoastsToRest) {
    std::vector<Vector2> reported;
    view.onValueChanged.Add([&](Vector2 position) { reported.push_back(position); });
    Drag({300, 300}, {200, 200});
    EXPECT_THAT(view.content->OffsetMin(), IsNear(Vector2(0, -100), 0.01f));
    Up({200, 200});
    // The coast adds about 1,100 / -ln(0.135) = 550 to the 100 dragged, and four seconds leave
    // next to nothing of it.
    StepSeconds(4);
    // Some 1,100 a second, of which a share of 0.135 is left each second.
    EXPECT_NEAR(Scrolled(), 620, 60);
    // The position is reported as a share of the way there is to scroll, 2000 - 400 = 1600.
    EXPECT_NEAR(reported.back().y, Scrolled() / 1600, 1e-4f);

    reported.clear();
    Step(5);
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(ScrollViewTest, APauseBeforeTheReleaseOrATouchAfterItStopsTheCoast) {
    Drag({200, 300}, {200, 200});
    StepSeconds(0.3);
    Up({200, 200});
    StepSeconds(1);
    EXPECT_NEAR(Scrolled(), 100, 0.01f);

    Swipe({200, 300}, {200, 200});
    const float caught = Scrolled();
    Tap({200, 200});
    StepSeconds(1);
    // Compared exactly: even the frame in which the finger lands may not move the content.
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, TheMovementTypeRulesBeyondTheEnd) {
    view.inertia = false;
    // Each case pulls the content 200 past its bottom end. Elastic gives way by less than that and
    // springs back although inertia is off. Unrestricted stays at -200, so it must come last: a
    // case after it would not start from 0.
    const std::tuple<MovementType, float, float> cases[] = {
        {MovementType::Clamped, 0, 0}, {MovementType::Elastic, -86.3f, 0}, {MovementType::Unrestricted, -200, -200}};
    for (const auto& [type, pulled, atRest] : cases) {
        view.movementType = type;
        Drag({200, 100}, {200, 300});
        EXPECT_NEAR(Scrolled(), pulled, 0.1f) << EnumName(type);
        Up({200, 300});
        StepSeconds(1);
        EXPECT_NEAR(Scrolled(), atRest, 0.01f) << EnumName(type);
    }
}

TEST_F(ScrollViewTest, ASecondFingerTakesOverWithoutAJump) {
    Drag({200, 100}, {200, 300});
    const float stretched = Scrolled();
    // From here the second finger holds the content, and it moves only sideways. The first
    // finger's move and release must count for nothing, and the stretched content may not spring
    // back while the second is down.
    Down({100, 200}, 1);
    Move({120, 200}, 1);
    Move({200, 0});
    Up({200, 0});
    Step(10);
    EXPECT_NEAR(Scrolled(), stretched, 0.01f);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndSmallContentStaysAtItsPivot) {
    input.ReportMouse(Vector2(200, 200));
    // A notch scrolls by 120, and each case goes on from the one before: 240, then 240 - 120 =
    // 120, then 120 + 12000, which stops at 1600.
    for (const auto& [notches, scrolled] : {std::pair(2, 240), {-1, 120}, {100, 1600}}) {
        input.ReportWheel({0, notches});
        Step();
        EXPECT_EQ(Scrolled(), scrolled);
    }

    // A pivot of 1 in y puts content lower than the view against the view's top edge, at 400.
    view.content->SetPivot({0.5f, 1});
    view.content->SetSizeDelta({400, 100});
    StepSeconds(1.5);
    EXPECT_NEAR(view.content->OffsetMax().y, 400, 0.01f);
}

TEST_F(ScrollViewTest, ItsContentMayBeDestroyedMidDrag) {
    Drag({200, 300}, {200, 200});
    Destroy(&view.content->GetGameObject());
    Move({200, 150});
    Move({200, 100});
    Up({200, 100});
    EXPECT_THAT(TakeUncaught(), IsEmpty());
}

}  // namespace
}  // namespace vantro
