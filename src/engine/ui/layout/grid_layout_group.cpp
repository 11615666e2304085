#include "engine/ui/layout/grid_layout_group.h"

namespace vantro {

void Describe(Description<GridConstraint>& type) {
    using enum GridConstraint;
    type.Name("VantroEngine.GridConstraint")
        .Enumerators(
            {{"Flexible", Flexible}, {"FixedColumnCount", FixedColumnCount}, {"FixedRowCount", FixedRowCount}});
}

void GridLayoutGroup::Describe(Description<GridLayoutGroup>& type) {
    type.Name("VantroEngine.GridLayoutGroup").Base<LayoutGroup>();
    DescribeLayoutSetting(type, "cellSize", &GridLayoutGroup::cellSize);
    DescribeLayoutSetting(type, "spacing", &GridLayoutGroup::spacing);
    DescribeLayoutSetting(type, "constraint", &GridLayoutGroup::constraint);
    DescribeLayoutSetting(type, "constraintCount", &GridLayoutGroup::constraintCount);
}

LayoutSize GridLayoutGroup::Measure(int axis) {
    const auto cells = static_cast<int>(ArrangedChildren().size());
    const float size = Span(axis, ColumnsAndRows(cells)[axis]) + padding.Total(axis);
    const bool canNarrow = axis == 0 && constraint == GridConstraint::Flexible;
    return {canNarrow ? Span(axis, 1) + padding.Total(axis) : size, size};
}

void GridLayoutGroup::Arrange(int axis) {
    const std::vector<RectTransform*> children = ArrangedChildren();
    const glm::ivec2 grid = ColumnsAndRows(static_cast<int>(children.size()));
    const int filledFirst = constraint == GridConstraint::FixedRowCount ? 1 : 0;
    const float start = StartOffset(axis, Span(axis, grid[axis]));
    for (int i = 0; i < std::ssize(children); ++i) {
        const int cell = axis == filledFirst ? i % grid[filledFirst] : i / grid[filledFirst];
        Place(*children[i], axis, start + static_cast<float>(cell) * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

glm::ivec2 GridLayoutGroup::ColumnsAndRows(int cells) const {
    if (cells == 0) return {0, 0};
    constexpr float roundingSlack = 0.001f;
    const int fitting = FloorToInt((InnerSize(0) + spacing.x + roundingSlack) / (cellSize.x + spacing.x));
    const int fixed = std::clamp(constraint == GridConstraint::Flexible ? fitting : constraintCount, 1, cells);
    const int free = (cells + fixed - 1) / fixed;
    return constraint == GridConstraint::FixedRowCount ? glm::ivec2(free, fixed) : glm::ivec2(fixed, free);
}

float GridLayoutGroup::Span(int axis, int cells) const {
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize + spacing)[axis] - spacing[axis];
}

}  // namespace vantro
