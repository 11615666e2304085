// Places children in a row or a column. Each keeps its size.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace vantro {

class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Description<LinearLayoutGroup>& type);

    float spacing = 0;

    float PreferredSize(int axis) const override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

    void Arrange(int axis) override;

private:
    // Of the children with the gaps between them, or across the line that of the largest.
    float ContentSize(int axis) const;

    int mainAxis_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}

    static void Describe(Description<HorizontalLayoutGroup>& type);
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}

    static void Describe(Description<VerticalLayoutGroup>& type);
};

}  // namespace vantro
