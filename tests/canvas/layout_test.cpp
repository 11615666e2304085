/*
 * Checks where layout groups put their children and how content size fitters resize around them.
 * Each test builds a group, lets a frame run and compares the result with areas or heights worked
 * out by hand. Y grows upwards, so a column filled from the top counts its y values down. Changes
 * made between frames must be picked up without an explicit rebuild call.
 */
#include "canvas/canvas_test.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/text/text.h"

namespace vantro {
namespace {

class LayoutTest : public CanvasTest {
protected:
    // The children's places on the screen after a frame.
    std::vector<Rect> Arranged(const Component& group) {
        // The frame has to run first, or the places would not yet show the latest change.
        Step();
        std::vector<Rect> areas;
        for (const Transform* child : group.GetTransform().Children()) {
            if (child->GetGameObject().IsActiveSelf()) areas.push_back(WorldArea(*child));
        }
        return areas;
    }
};

TEST_F(LayoutTest, ARowAlignsItsChildrenAsAWholeEvenWhenTheyOverflow) {
    auto& row = Add<HorizontalLayoutGroup>({0, 0, 0, 10});
    row.spacing = 10;
    row.childAlignment = TextAnchor::LowerRight;
    Add<RectTransform>({0, 0, 20, 10}, &row);
    Add<RectTransform>({0, 0, 30, 4}, &row);
    for (const float width : {90.0f, 40.0f}) {
        RectOf(row).SetOffsetMax({width, 10});
        // Children and gap take 20 + 10 + 30 = 60. At width 90 the first child starts at 30, at
        // width 40 at -20: the excess sticks out on the left and the right edges still meet.
        EXPECT_THAT(Arranged(row), ElementsAre(Rect{width - 60, 0, 20, 10}, Rect{width - 30, 0, 30, 4}));
    }
}

TEST_F(LayoutTest, AColumnFollowsItsChildren) {
    auto& column = Add<VerticalLayoutGroup>({0, 0, 100, 100});
    column.padding = {20, 0, 10, 0};
    column.childAlignment = TextAnchor::UpperCenter;
    auto& first = Add<RectTransform>({0, 0, 20, 10}, &column);
    auto& second = Add<RectTransform>({0, 0, 40, 20}, &column);
    // Left padding 20 moves the centre to x = 60, and top padding 10 puts the first child's top at
    // 90. Its y is 90 - 10 = 80, and the next one's 80 - 20 = 60.
    EXPECT_THAT(Arranged(column), ElementsAre(Rect{50, 80, 20, 10}, Rect{40, 60, 40, 20}));

    first.SetSizeDelta({20, 30});
    EXPECT_THAT(Arranged(column), ElementsAre(Rect{50, 60, 20, 30}, Rect{40, 40, 40, 20}));
    second.SetSiblingIndex(0);
    EXPECT_THAT(Arranged(column), ElementsAre(Rect{40, 70, 40, 20}, Rect{50, 40, 20, 30}));
    second.GetGameObject().SetActive(false);
    EXPECT_THAT(Arranged(column), ElementsAre(Rect{50, 60, 20, 30}));
}

TEST_F(LayoutTest, AGridFillsItsCellsInOrder) {
    auto& grid = Add<GridLayoutGroup>({0, 0, 100, 100});
    grid.cellSize = {30, 20};
    grid.spacing = {5, 10};
    for (int i = 0; i < 5; ++i) Add<RectTransform>({}, &grid);
    // Three columns need 3 * 30 + 2 * 5 = 100. At 99 only two fit, so five cells take three rows,
    // 3 * 20 + 2 * 10 = 80 high. Even at width 10 one column remains.
    const std::tuple<float, Vector2, float> fourthCell[] = {
        {100, {0, 50}, 50}, {99, {35, 50}, 80}, {10, {0, -10}, 140}, {1000, {105, 80}, 20}};
    for (const auto& [width, corner, height] : fourthCell) {
        RectOf(grid).SetOffsetMax({width, 100});
        EXPECT_EQ(Arranged(grid)[3], (Rect{corner.x, corner.y, 30, 20})) << width;
        EXPECT_EQ(PreferredSizeOf(RectOf(grid), 1), height) << width;
    }
}

TEST_F(LayoutTest, FittersGrowWithWrappedTextInNestedGroupsWithinOneFrame) {
    auto& outer = Add<VerticalLayoutGroup>({0, 0, 100, 0});
    outer.padding = {5, 5, 5, 5};
    auto& inner = Add<VerticalLayoutGroup>({0, 0, 90, 0}, &outer);
    Text& text = Add<Text>({0, 0, 90, 0}, &inner);
    text.SetFontSize(20);
    for (const Component* fitted : std::array<const Component*, 3>{&outer, &inner, &text}) {
        fitted->GetGameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    }
    for (const auto& [words, lines] : {std::pair("Squish", 1), {"Squish squash squelch", 3}}) {
        text.SetText(words);
        Step();
        // Padding adds 10 and a line at size 20 is 24 high: 34 for one line, 82 for three. A
        // single Step has to carry the new height from the text through inner to outer.
        EXPECT_NEAR(RectOf(outer).GetRect().height, 10 + 24 * lines, 0.01f) << words;
    }
}

}  // namespace
}  // namespace vantro
