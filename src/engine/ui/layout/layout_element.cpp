/*
 * Reports size wishes that are set by hand, one axis at a time, to whatever measures the object.
 * Each setting is described as a layout setting, so that a change made through its description
 * queues a new layout.
 */
#include "engine/ui/layout/layout_element.h"

namespace vantro {

void LayoutElement::Describe(Description<LayoutElement>& type) {
    type.Name("VantroEngine.LayoutElement").Base<UiBehaviour>();
    DescribeLayoutSetting(type, "ignoreLayout", &LayoutElement::ignoreLayout);
    DescribeLayoutSetting(type, "minWidth", &LayoutElement::minWidth);
    DescribeLayoutSetting(type, "minHeight", &LayoutElement::minHeight);
    DescribeLayoutSetting(type, "preferredWidth", &LayoutElement::preferredWidth);
    DescribeLayoutSetting(type, "preferredHeight", &LayoutElement::preferredHeight);
    DescribeLayoutSetting(type, "flexibleWidth", &LayoutElement::flexibleWidth);
    DescribeLayoutSetting(type, "flexibleHeight", &LayoutElement::flexibleHeight);
}

LayoutSize LayoutElement::Measure(int axis) {
    // The order is minimum, preferred, flexible, and negative values are passed on as they are,
    // meaning no wish.
    if (axis == 0) return {minWidth, preferredWidth, flexibleWidth};
    return {minHeight, preferredHeight, flexibleHeight};
}

}  // namespace vantro
