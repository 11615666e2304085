#include "canvas/canvas_test.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/text/text.h"

namespace vantro {
namespace {

class LayoutTest : public CanvasTest {
protected:
    // The children's places on the screen after a frame.
    std::vector<Rect> Arranged(const Component& group) {
        Step();
        std::vector<Rect> areas;
        for (const Transform* child : group.GetTransform().Children()) {
            if (child->GetGameObject().IsActiveSelf()) areas.push_back(WorldArea(*child));
        }
        return areas;
    }
};

TEST_F(LayoutTest, ARowGivesLeastThenPreferredThenFlexibleWidths) {
    auto& row = Add<HorizontalLayoutGroup>({0, 0, 0, 10});
    row.childControlWidth = true;
    row.spacing = 10;
    for (float flexible : {1.0f, 3.0f}) {
        auto& element = Add<LayoutElement>({0, 0, 0, 10}, &row);
        element.minWidth = 10;
        element.preferredWidth = 20;
        element.flexibleWidth = flexible;
    }
    for (const auto& [width, first, second] : {std::array<float, 3>{20, 10, 10}, {40, 15, 15}, {90, 30, 50}}) {
        RectOf(row).SetOffsetMax({width, 10});
        EXPECT_THAT(Arranged(row), ElementsAre(Rect{0, 0, first, 10}, Rect{first + 10, 0, second, 10}));
    }
}

TEST_F(LayoutTest, AColumnFollowsItsChildren) {
    auto& column = Add<VerticalLayoutGroup>({0, 0, 100, 100});
    column.padding = {20, 0, 10, 0};
    column.childAlignment = TextAnchor::UpperCenter;
    auto& first = Add<RectTransform>({0, 0, 20, 10}, &column);
    auto& second = Add<RectTransform>({0, 0, 40, 20}, &column);
    EXPECT_THAT(Arranged(column), ElementsAre(Rect{50, 80, 20, 10}, Rect{40, 60, 40, 20}));

    first.SetSizeDelta({20, 30});
    EXPECT_THAT(Arranged(column), ElementsAre(Rect{50, 60, 20, 30}, Rect{40, 40, 40, 20}));
    second.SetSiblingIndex(0);
    EXPECT_THAT(Arranged(column), ElementsAre(Rect{40, 70, 40, 20}, Rect{50, 40, 20, 30}));
    second.GetGameObject().SetActive(false);
    EXPECT_THAT(Arranged(column), ElementsAre(Rect{50, 60, 20, 30}));

    first.GetGameObject().AddComponent<LayoutElement>().ignoreLayout = true;
    second.GetGameObject().SetActive(true);
    EXPECT_THAT(Arranged(column), ElementsAre(Rect{40, 70, 40, 20}, Rect{50, 60, 20, 30}));
}

TEST_F(LayoutTest, AGridFillsItsCellsInOrder) {
    auto& grid = Add<GridLayoutGroup>({0, 0, 100, 100});
    grid.cellSize = {30, 20};
    grid.spacing = {5, 10};
    for (int i = 0; i < 5; ++i) Add<RectTransform>({}, &grid);
    using enum GridConstraint;
    const std::tuple<GridConstraint, int, Vector2, float> fourthCell[] = {{Flexible, 0, {0, 50}, 50},
                                                                          {FixedColumnCount, 2, {35, 50}, 80},
                                                                          {FixedRowCount, 3, {35, 80}, 80},
                                                                          {FixedColumnCount, -7, {0, -10}, 140},
                                                                          {FixedColumnCount, INT32_MAX, {105, 80}, 20}};
    for (const auto& [constraint, count, corner, height] : fourthCell) {
        grid.constraint = constraint;
        grid.constraintCount = count;
        MarkLayoutForRebuild(RectOf(grid));
        EXPECT_EQ(Arranged(grid)[3], (Rect{corner.x, corner.y, 30, 20})) << count;
        EXPECT_EQ(MeasureRect(RectOf(grid), 1).preferred, height) << count;
    }
}

TEST_F(LayoutTest, AFitterGrowsWithWrappedTextInNestedGroupsWithinOneFrame) {
    auto& outer = Add<VerticalLayoutGroup>({0, 0, 100, 0});
    outer.padding = {5, 5, 5, 5};
    outer.GetGameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    auto& inner = Add<VerticalLayoutGroup>({}, &outer);
    for (VerticalLayoutGroup* group : {&outer, &inner}) group->childControlWidth = group->childControlHeight = true;
    Text& text = Add<Text>({}, &inner);
    text.SetFontSize(20);
    for (const auto& [words, lines] : {std::pair("Squish", 1), {"Squish squash squelch", 3}}) {
        text.SetText(words);
        Step();
        EXPECT_NEAR(RectOf(outer).GetRect().height, 10 + 24 * lines, 0.01f) << words;
    }
}

}  // namespace
}  // namespace vantro
