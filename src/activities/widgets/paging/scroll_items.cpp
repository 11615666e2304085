/*
 * Reads the scrolling axis and the items from a scroll view, and moves the outermost item to the
 * other end, in position and in sibling order alike, so that the next `ItemsOf` lists it there.
 */
#include "activities/widgets/paging/scroll_items.h"

#include "engine/input/input.h"
#include "engine/ui/layout/layout_group.h"

namespace vantro {
namespace {

void MoveBeside(RectTransform& item, const RectTransform& neighbour, int axis, float offset) {
    Vector2 position = item.AnchoredPosition();
    position[axis] = neighbour.AnchoredPosition()[axis] + offset;
    item.SetAnchoredPosition(position);
    item.SetSiblingIndex(neighbour.SiblingIndex());
}

}  // namespace

std::optional<int> ScrollAxis(const ScrollView& view) {
    if (!view.horizontal && !view.vertical) return std::nullopt;
    return view.horizontal ? 0 : 1;
}

std::vector<RectTransform*> ItemsOf(const ScrollView& view) {
    std::vector<RectTransform*> items;
    if (!view.content) return items;
    for (Transform* child : view.content->Children()) {
        if (RectTransform* item = AsRect(child)) items.push_back(item);
    }
    return items;
}

void DisableLayoutGroup(const ScrollView& view) {
    if (auto* group = view.GetGameObject().GetComponentInChildren<LayoutGroup>()) group->SetEnabled(false);
}

// `items` must not be empty. It keeps its old order, so it has to be read again before another
// wrap. With the first item at 0 and a step of 100, the last one lands at -100.
void WrapLastToFront(const std::vector<RectTransform*>& items, int axis, float step) {
    MoveBeside(*items.back(), *items.front(), axis, -step);
}

void WrapFirstToBack(const std::vector<RectTransform*>& items, int axis, float step) {
    MoveBeside(*items.front(), *items.back(), axis, step);
}

bool SeveralFingersAreDown() {
    return Service<Input>().Fingers().size() > 1;
}

}  // namespace vantro
