// Places children in cells of one size, row by row; with a fixed number of rows, column by column.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace vantro {

// Flexible: as many columns as fit.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
void Describe(Description<GridConstraint>& type);

class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Description<GridLayoutGroup>& type);

    Vector2 cellSize{100};
    Vector2 spacing{0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    LayoutSize Measure(int axis) override;

protected:
    void Arrange(int axis) override;

private:
    glm::ivec2 ColumnsAndRows(int cells) const;
    float Span(int axis, int cells) const;
};

}  // namespace vantro
