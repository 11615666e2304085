// Places children in equal cells, row by row, with as many to a row as fit.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace vantro {

class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Description<GridLayoutGroup>& type);

    Vector2 cellSize{100};
    Vector2 spacing{0};

    float PreferredSize(int axis) const override;

protected:
    void Arrange(int axis) override;

private:
    glm::ivec2 ColumnsAndRows(int cells) const;
    // The length of that many cells with the gaps between them.
    float Span(int axis, int cells) const;
};

}  // namespace vantro
