#include "engine/ui/layout/linear_layout_group.h"

namespace vantro {

void LinearLayoutGroup::Describe(Description<LinearLayoutGroup>& type) {
    using Self = LinearLayoutGroup;
    type.Name("VantroEngine.LinearLayoutGroup").Base<LayoutGroup>();
    DescribeLayoutSetting(type, "spacing", &Self::spacing);
    DescribeLayoutSetting(type, "childControlWidth", &Self::childControlWidth);
    DescribeLayoutSetting(type, "childControlHeight", &Self::childControlHeight);
    DescribeLayoutSetting(type, "childForceExpandWidth", &Self::childForceExpandWidth);
    DescribeLayoutSetting(type, "childForceExpandHeight", &Self::childForceExpandHeight);
}

void HorizontalLayoutGroup::Describe(Description<HorizontalLayoutGroup>& type) {
    type.Name("VantroEngine.HorizontalLayoutGroup").Base<LinearLayoutGroup>();
}

void VerticalLayoutGroup::Describe(Description<VerticalLayoutGroup>& type) {
    type.Name("VantroEngine.VerticalLayoutGroup").Base<LinearLayoutGroup>();
}

LayoutSize LinearLayoutGroup::Measure(int axis) {
    const LayoutSize content = MeasureContent(axis);
    return {content.min + padding.Total(axis), content.preferred + padding.Total(axis), content.flexible};
}

void LinearLayoutGroup::Arrange(int axis) {
    axis == mainAxis_ ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

LayoutSize LinearLayoutGroup::MeasureChild(const RectTransform& child, int axis) const {
    const float own = child.GetRect().Size()[axis];
    LayoutSize size = Controls(axis) ? MeasureRect(child, axis) : LayoutSize{own, own, 0};
    if (axis == 0 ? childForceExpandWidth : childForceExpandHeight) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

LayoutSize LinearLayoutGroup::MeasureContent(int axis) const {
    const auto join = [&](float total, float one) { return axis == mainAxis_ ? total + one : std::max(total, one); };
    const std::vector<RectTransform*> children = ArrangedChildren();
    const float gaps = axis == mainAxis_ && !children.empty() ? spacing * static_cast<float>(children.size() - 1) : 0;
    LayoutSize total{gaps, gaps, 0};
    for (const RectTransform* child : children) {
        const LayoutSize size = MeasureChild(*child, axis);
        total = {join(total.min, size.min), join(total.preferred, size.preferred), join(total.flexible, size.flexible)};
    }
    return total;
}

void LinearLayoutGroup::ArrangeAlong(int axis) const {
    const LayoutSize content = MeasureContent(axis);
    const float towardsPreferred = InverseLerp(content.min, content.preferred, InnerSize(axis));
    const float spare = content.flexible > 0 ? std::max(InnerSize(axis) - content.preferred, 0.0f) : 0;
    const float sparePerShare = spare > 0 ? spare / content.flexible : 0;

    float offset = StartOffset(axis, Lerp(content.min, content.preferred, towardsPreferred) + spare);
    for (RectTransform* child : ArrangedChildren()) {
        const LayoutSize size = MeasureChild(*child, axis);
        const float room = Lerp(size.min, size.preferred, towardsPreferred) + size.flexible * sparePerShare;
        PlaceInRoom(*child, axis, offset, room);
        offset += room + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(int axis) const {
    for (RectTransform* child : ArrangedChildren()) {
        const LayoutSize size = MeasureChild(*child, axis);
        const float room =
            std::max(size.min, size.flexible > 0 ? InnerSize(axis) : std::min(InnerSize(axis), size.preferred));
        PlaceInRoom(*child, axis, StartOffset(axis, room), room);
    }
}

void LinearLayoutGroup::PlaceInRoom(RectTransform& child, int axis, float offset, float room) const {
    const float size = Controls(axis) ? room : child.GetRect().Size()[axis];
    Place(child, axis, offset + (room - size) * LeadingShare(childAlignment)[axis], size);
}

}  // namespace vantro
