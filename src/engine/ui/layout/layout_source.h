// How elements say what size they want, and how those wishes are read.
#pragma once

namespace vantro {

class RectTransform;

// Along one axis, in UI units. A negative number leaves the matter to the object's other components.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  // Its share of the room left over.
};

// A component with a wish for its object's size.
class LayoutSource {
public:
    // `axis` is 0 for x and 1 for y. Widths are settled before heights are asked for.
    virtual LayoutSize Measure(int axis) = 0;
    // The highest that has a wish decides; among equals, the largest wish.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

// The wishes of the rectangle's enabled components together. None is negative, nor the preferred below the least.
LayoutSize MeasureRect(const RectTransform& rect, int axis);

}  // namespace vantro
