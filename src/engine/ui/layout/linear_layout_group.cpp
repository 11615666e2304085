/*
 * Lines children up along `mainAxis_`, 0 for a row and 1 for a column, and reports the size this
 * takes. The wish and the arrangement both rest on `ContentSize`, so they count the same children
 * and gaps.
 */
#include "engine/ui/layout/linear_layout_group.h"

#include <algorithm>

namespace vantro {

void LinearLayoutGroup::Describe(Description<LinearLayoutGroup>& type) {
    type.Name("VantroEngine.LinearLayoutGroup").Base<LayoutGroup>();
    DescribeLayoutSetting(type, "spacing", &LinearLayoutGroup::spacing);
}

void HorizontalLayoutGroup::Describe(Description<HorizontalLayoutGroup>& type) {
    type.Name("VantroEngine.HorizontalLayoutGroup").Base<LinearLayoutGroup>();
}

void VerticalLayoutGroup::Describe(Description<VerticalLayoutGroup>& type) {
    type.Name("VantroEngine.VerticalLayoutGroup").Base<LinearLayoutGroup>();
}

float LinearLayoutGroup::PreferredSize(int axis) const {
    return ContentSize(axis) + padding.Total(axis);
}

void LinearLayoutGroup::Arrange(int axis) {
    float offset = StartOffset(axis, ContentSize(axis));
    for (RectTransform* child : ArrangedChildren()) {
        const float size = child->GetRect().Size()[axis];
        // Across the line each child is aligned by its own size, not as part of the whole.
        Place(*child, axis, axis == mainAxis_ ? offset : StartOffset(axis, size), size);
        offset += size + spacing;
    }
}

float LinearLayoutGroup::ContentSize(int axis) const {
    const std::vector<RectTransform*> children = ArrangedChildren();
    // Three children 10 long with spacing 5 need 5 * 2 + 30 = 40. The check for none matters:
    // `size() - 1` is unsigned and would wrap round.
    float total = axis == mainAxis_ && !children.empty() ? spacing * static_cast<float>(children.size() - 1) : 0;
    for (const RectTransform* child : children) {
        const float size = child->GetRect().Size()[axis];
        total = axis == mainAxis_ ? total + size : std::max(total, size);
    }
    return total;
}

}  // namespace vantro
