/*
 * Derives a grid from the inner width and the number of children, then places each child by its
 * index. The row count depends on the width, so widths must be settled before heights are asked
 * for.
 */
#include "engine/ui/layout/grid_layout_group.h"

namespace vantro {

void GridLayoutGroup::Describe(Description<GridLayoutGroup>& type) {
    type.Name("VantroEngine.GridLayoutGroup").Base<LayoutGroup>();
    DescribeLayoutSetting(type, "cellSize", &GridLayoutGroup::cellSize);
    DescribeLayoutSetting(type, "spacing", &GridLayoutGroup::spacing);
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const auto cells = static_cast<int>(ArrangedChildren().size());
    return Span(axis, ColumnsAndRows(cells)[axis]) + padding.Total(axis);
}

void GridLayoutGroup::Arrange(int axis) {
    const std::vector<RectTransform*> children = ArrangedChildren();
    const glm::ivec2 grid = ColumnsAndRows(static_cast<int>(children.size()));
    const float start = StartOffset(axis, Span(axis, grid[axis]));
    for (int i = 0; i < std::ssize(children); ++i) {
        // With 3 columns, child 4 falls in column 1 and row 1, counted from 0.
        const int cell = axis == 0 ? i % grid.x : i / grid.x;
        Place(*children[i], axis, start + static_cast<float>(cell) * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

glm::ivec2 GridLayoutGroup::ColumnsAndRows(int cells) const {
    // Without cells the clamp below would have its limits reversed.
    if (cells == 0) return {0, 0};
    constexpr float roundingSlack = 0.001f;
    // The last cell has no gap after it, so one spacing is added to the room: (320 + 10) / (100 +
    // 10) gives 3 columns. The slack keeps rounding from losing a column that fits exactly.
    const int fitting = FloorToInt((InnerSize(0) + spacing.x + roundingSlack) / (cellSize.x + spacing.x));
    const int columns = std::clamp(fitting, 1, cells);
    return {columns, (cells + columns - 1) / columns};
}

float GridLayoutGroup::Span(int axis, int cells) const {
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize + spacing)[axis] - spacing[axis];
}

}  // namespace vantro
