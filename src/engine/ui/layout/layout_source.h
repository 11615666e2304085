// How elements say what size they want.
#pragma once

namespace vantro {

class RectTransform;

// A component with a wish for its object's size.
class LayoutSource {
public:
    // In UI units; `axis` is 0 for x and 1 for y. Widths are settled before heights are asked for.
    virtual float PreferredSize(int axis) const = 0;

protected:
    ~LayoutSource() = default;
};

// The largest wish of the rectangle's enabled components; 0 when there is none.
float PreferredSizeOf(const RectTransform& rect, int axis);

}  // namespace vantro
