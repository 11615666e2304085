/*
 * Sizes a rectangle to its own preferred size, separately on each axis. It does not arrange
 * children, so the layout pass runs it in FitTree, after nested content has been fitted and before
 * groups place anything on that axis.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/ui/layout/layout_source.h"

namespace vantro {

void Describe(Description<FitMode>& type) {
    using enum FitMode;
    type.Name("VantroEngine.FitMode").Enumerators({{"Unconstrained", Unconstrained}, {"PreferredSize", PreferredSize}});
}

void ContentSizeFitter::Describe(Description<ContentSizeFitter>& type) {
    type.Name("VantroEngine.ContentSizeFitter").Base<LayoutController>();
    DescribeLayoutSetting(type, "horizontalFit", &ContentSizeFitter::horizontalFit);
    DescribeLayoutSetting(type, "verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::Arrange(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform& rect = GetRectTransform();
    // An unconstrained axis is left untouched, so its size may come from elsewhere.
    if (fit == FitMode::PreferredSize) rect.SetSizeOnAxis(axis, PreferredSizeOf(rect, axis));
}

}  // namespace vantro
