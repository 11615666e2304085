// Places children in a row or a column. Where it controls their size, each gets its least, then its preferred size as
// far as there is room, then its flexible share of the rest. Otherwise each keeps its size within the room given to it.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace vantro {

class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Description<LinearLayoutGroup>& type);

    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Every child is flexible.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    LayoutSize Measure(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

    void Arrange(int axis) override;

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    LayoutSize MeasureChild(const RectTransform& child, int axis) const;
    LayoutSize MeasureContent(int axis) const;
    void ArrangeAlong(int axis) const;
    void ArrangeAcross(int axis) const;
    void PlaceInRoom(RectTransform& child, int axis, float offset, float room) const;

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
