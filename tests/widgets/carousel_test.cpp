/*
 * Turns paged views by gestures and by script and checks which item ends up in the middle.
 * CenterView settles on one item and scales the others down; LoopScrollView moves items from one
 * end of its strip to the other so that it never runs out. Items are 100 pixels apart and named by
 * number, so a distance in pixels translates directly into an expected item.
 */
#include "activities/widgets/paging/center_view.h"
#include "activities/widgets/paging/loop_scroll_view.h"
#include "support/lua.h"
#include "widget_test.h"

namespace vantro {
namespace {

using CarouselTest = WidgetTest;

TEST_F(CarouselTest, ASlowDragCentresTheNearestItemAndAThrowGoesFurther) {
    const struct {
        float pixels;
        int frames;
        // Slow drags go to the nearest item: 130 pixels to 1, 170 to 2. Pulling back from the
        // first stays at 0. The last moves just 60 pixels but in 4 frames, and its speed carries
        // it to 2.
        int item;
    } gestures[] = {{30, 40, 0}, {130, 40, 1}, {170, 40, 2}, {-90, 40, 0}, {60, 4, 2}};
    for (int axis : {0, 1}) {
        auto& view = ViewOf<CenterView>(7, 100, axis);
        for (const auto& [pixels, frames, item] : gestures) {
            view.GotoPage(0, false);
            Step();
            Turn(-Forward(axis) * pixels, frames);
            EXPECT_EQ(Centered(view), std::to_string(item)) << pixels << " pixels on axis " << axis;
            EXPECT_EQ(view.CurrentPage(), item);
        }
        DestroyImmediate(&view.GetGameObject());
    }
}

TEST_F(CarouselTest, ADragThatStopsRightOnAnotherItemStillMakesItThePage) {
    auto& view = ViewOf<CenterView>(3, 100);
    Step();
    Drag(middle, middle - Vector2(100, 0), 5);
    // The wait takes the speed out of the drag, and at exactly 100 pixels there is no distance
    // left to settle, so the page has to change without any movement after the release.
    Step(30);
    Up(middle - Vector2(100, 0));
    EXPECT_EQ(view.CurrentPage(), 1);
}

TEST_F(CarouselTest, ItemsShrinkAwayFromTheOneOnTopAndKeepTheirNumbersThroughALayout) {
    auto& view = ViewOf<CenterView>(7, 100);
    Step();
    view.GotoPage(2, false);
    // The centred item is the last child, to be drawn over the others. Child order therefore
    // differs from item numbers, and a new layout must not renumber the items by it.
    EXPECT_EQ(view.content->Children().back(), view.CenterItem());
    for (const auto& [item, scale] : {std::pair{2, 0.841f}, {1, 0.682f}, {4, 0.479f}, {6, 0.2f}}) {
        EXPECT_NEAR(view.FindItemByIndex(item)->LocalScale().x, scale, 0.001f) << item;
    }

    view.GetRectTransform().SetSizeDelta({300, 320});
    Step();
    for (int item = 0; item < 7; ++item) EXPECT_EQ(view.FindItemByIndex(item)->Name(), std::to_string(item));
    EXPECT_EQ(Centered(view), "0");
    EXPECT_EQ(view.CenterItem()->Name(), "0");
}

TEST_F(CarouselTest, ATapSelectsTheCentredItemAndMayCentreAnother) {
    auto& view = ViewOf<CenterView>(3, 100);
    SetGlobal("view", view);
    RunLua("picks = 0 view.onSelect:AddListener(function() picks = picks + 1 end)");
    Step();
    const auto tapBeside = [&] {
        Tap(middle + Vector2(100, 0));
        Step(60);
        return Centered(view);
    };
    EXPECT_EQ(tapBeside(), "0");
    RunLua("view.clickItemToCenter = true view:Init()");
    EXPECT_EQ(tapBeside(), "1");
    // Neither tap beside the middle counts as a pick, not even the one that brought an item to the
    // centre.
    EXPECT_EQ(Eval<int>("picks"), 0);
    Tap(middle);
    EXPECT_EQ(Eval<int>("picks"), 1);

    // There is no item 9: the page number is kept as given, while the centred item remains the
    // same.
    RunLua("view:GotoPage(9, false) assert(view.currentPage == 9 and view.CenterItem.name == '1')");
    // Items 0 and 2 are equally far from the centred 1, yet they still need a definite order, or
    // sorting them would be ambiguous.
    RunLua(R"(
        local function item(index) return view:FindItemByIndex(index):GetComponent("CenterViewItem") end
        assert(item(2):CompareTo(item(0)) == 1 and item(0):CompareTo(item(1)) == -1 and item(1):CompareTo(item(1)) == 0))");
}

TEST_F(CarouselTest, AnEndlessStripKeepsItsItemsInOrderAroundTheMiddle) {
    for (int axis : {0, 1}) {
        auto& view = ViewOf<LoopScrollView>(6, 100, axis);
        view.movementType = MovementType::Elastic;
        Step(10);
        EXPECT_EQ(Centered(view), "1");
        // Each turn is two items long. Three one way and six back pass the starting point, so
        // items have to be carried round both ends.
        for (float direction : {1, 1, 1, -1, -1, -1, -1, -1, -1}) {
            Turn(Forward(axis) * direction * 200.0f, 10);
            const auto ahead = [&](int i) {
                return glm::dot(Vector2(view.content->GetChild(i).Position()) - middle, Forward(axis));
            };
            // After each turn there must be items left on both sides of the middle, in child order
            // and without gaps.
            EXPECT_LE(ahead(0), -100);
            EXPECT_GE(ahead(5), 200);
            for (int i = 1; i < 6; ++i) EXPECT_NEAR(ahead(i) - ahead(i - 1), 100, 0.01f);
        }
        DestroyImmediate(&view.GetGameObject());
    }
}

TEST_F(CarouselTest, AScriptCarriesAStripsItemRoundTheWayThatItNamesOrWithNoWayBoth) {
    auto& view = ViewOf<LoopScrollView>(6, 100);
    SetGlobal("view", view);
    Step();
    const struct {
        float middleOnItem;
        int delta;
        const char* first;
    } steps[] = {{0, -1, "0"}, {0, 1, "5"}, {3, 1, "5"}, {3, -1, "0"}, {0, 0, "5"}, {3, 0, "0"}};
    for (const auto& [middleOnItem, delta, first] : steps) {
        // Puts the middle on the child with that number: -50 for child 0, -350 for child 3.
        view.content->SetAnchoredPosition({-50 - 100 * middleOnItem, 0});
        RunLua(fmt::format("view:UpdateLoop(VantroEngine.Vector2({}, 0))", delta));
        EXPECT_EQ(view.content->GetChild(0).Name(), first) << "on item " << middleOnItem << " by " << delta;
    }
}

}  // namespace
}  // namespace vantro
