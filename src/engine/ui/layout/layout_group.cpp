/*
 * Gives layout groups their shared arithmetic: which children take part, how much room the padding
 * leaves, where the content starts and how a child is put there. Offsets run right and down from
 * the top left corner.
 */
#include "engine/ui/layout/layout_group.h"

namespace vantro {

void RectOffset::Describe(Description<RectOffset>& type) {
    type.Name("VantroEngine.RectOffset");
    type.Constructor([](float left, float right, float top, float bottom) {
        return RectOffset{left, right, top, bottom};
    });
    type.Field("left", &RectOffset::left);
    type.Field("right", &RectOffset::right);
    type.Field("top", &RectOffset::top);
    type.Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(Description<LayoutGroup>& type) {
    type.Name("VantroEngine.LayoutGroup").Base<LayoutController>();
    DescribeLayoutSetting(type, "padding", &LayoutGroup::padding);
    DescribeLayoutSetting(type, "childAlignment", &LayoutGroup::childAlignment);
}

std::vector<RectTransform*> LayoutGroup::ArrangedChildren() const {
    std::vector<RectTransform*> arranged;
    for (Transform* child : GetTransform().Children()) {
        // The child's own active flag is tested, so the answer does not depend on whether the
        // parents are active.
        if (AsRect(child) && child->GetGameObject().IsActiveSelf()) arranged.push_back(AsRect(child));
    }
    return arranged;
}

float LayoutGroup::InnerSize(int axis) const {
    return GetRectTransform().GetRect().Size()[axis] - padding.Total(axis);
}

float LayoutGroup::StartOffset(int axis, float contentSize) const {
    // With 320 of room, 210 of content and centred alignment, content starts 55 past the padding.
    // Content that is too large makes the spare room negative and sticks out evenly on both sides.
    return (axis == 0 ? padding.left : padding.top) +
           (InnerSize(axis) - contentSize) * LeadingShare(childAlignment)[axis];
}

void LayoutGroup::Place(RectTransform& child, int axis, float offset, float size) {
    child.AnchorAt({0, 1});
    child.SetSizeOnAxis(axis, size);
    Vector2 position = child.AnchoredPosition();
    // The position is that of the pivot, and y points up. At offset 10, size 40 and pivot 0.5, x
    // becomes 30 and y becomes -30.
    position[axis] = axis == 0 ? offset + size * child.Pivot().x : -offset - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

}  // namespace vantro
