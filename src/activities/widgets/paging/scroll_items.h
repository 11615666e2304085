// What the pager, the carousel and the endless strip do alike with their content's children.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/ui/scroll/scroll_view.h"

namespace vantro {

// 0 if it scrolls sideways, else 1 if it scrolls up and down.
std::optional<int> ScrollAxis(const ScrollView& view);
// The sign along `axis` of the way in which items follow each other: rightwards, or downwards.
constexpr float ReadingDirection(int axis) {
    return axis == 0 ? 1 : -1;
}

// The content's children that are UI rectangles, in order.
std::vector<RectTransform*> ItemsOf(const ScrollView& view);

// The number that the item's component of that kind gives it.
template <class Numbered>
std::optional<int> NumberOf(const RectTransform* item) {
    const auto* numbered = item->GetGameObject().GetComponent<Numbered>();
    return numbered ? std::optional(numbered->index) : std::nullopt;
}

// The first item with that number.
template <class Numbered>
RectTransform* FindItem(const ScrollView& view, int number) {
    const std::vector<RectTransform*> items = ItemsOf(view);
    const auto item = std::ranges::find(items, std::optional(number), NumberOf<Numbered>);
    return item != items.end() ? *item : nullptr;
}

// A layout group places the items once. Left on, it would undo each change of their order.
void DisableLayoutGroup(const ScrollView& view);

// These carry an item over to the other end of `items`, `step` along `axis` from the one that is outermost there.
void WrapLastToFront(const std::vector<RectTransform*>& items, int axis, float step);
void WrapFirstToBack(const std::vector<RectTransform*>& items, int axis, float step);

bool SeveralFingersAreDown();

}  // namespace vantro
