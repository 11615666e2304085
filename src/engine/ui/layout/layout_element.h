// States an object's wishes for its size, in place of those of its image, text or layout group.
#pragma once

#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/layout/layout_source.h"

namespace vantro {

class LayoutElement : public UiBehaviour, public LayoutSource {
public:
    static void Describe(Description<LayoutElement>& type);

    bool ignoreLayout = false;  // Its parent's group leaves it where it is.
    // A negative one is no wish.
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    LayoutSize Measure(int axis) override;
    int LayoutPriority() const override { return 1; }

protected:
    void OnEnable() override { MarkLayoutForRebuild(GetRectTransform()); }
    void OnDisable() override { MarkLayoutForRebuild(GetRectTransform()); }
};

}  // namespace vantro
