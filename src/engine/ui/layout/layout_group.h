// The base of the components that place their object's children, from the top left. A child takes part while it is
// active.
#pragma once

#include <vector>

#include "engine/ui/layout/alignment.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/layout/layout_source.h"

namespace vantro {

struct RectOffset {
    static void Describe(Description<RectOffset>& type);

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

class LayoutGroup : public LayoutController, public LayoutSource {
public:
    static void Describe(Description<LayoutGroup>& type);

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    std::vector<RectTransform*> ArrangedChildren() const;
    // Its size without the padding.
    float InnerSize(int axis) const;
    // How far from the left or top edge content of that size begins, once aligned.
    float StartOffset(int axis, float contentSize) const;
    // Anchors the child at the top left, `offset` from that corner.
    static void Place(RectTransform& child, int axis, float offset, float size);

    bool ArrangesChildren() const override { return true; }
    void OnTransformChildrenChanged() override { SetDirty(); }
    void OnChildRectChanged() override { SetDirty(); }
};

}  // namespace vantro
