/*
 * Keeps a row of children endless by moving the last one to the front or the first one to the back
 * as the content moves. Rebuild measures the gap and subscribes Wrap to the view's value changes;
 * drags and UpdateLoop record the direction by which Wrap picks the end to work on.
 */
#include "activities/widgets/paging/loop_scroll_view.h"

#include "activities/widgets/paging/scroll_items.h"

namespace vantro {

void LoopScrollView::Describe(Description<LoopScrollView>& type) {
    type.Name("VantroEngine.LoopScrollView").Base<ScrollView>();
    type.Method("UpdateLoop", &LoopScrollView::UpdateLoop);
    type.Method("OnPointerUp", &LoopScrollView::OnPointerUp);
}

void LoopScrollView::UpdateLoop(Vector2 delta) {
    dragDelta_ = delta;
    Wrap();
}

void LoopScrollView::OnDrag(PointerEventData& event) {
    ScrollView::OnDrag(event);
    dragDelta_ = event.delta;
}

void LoopScrollView::OnPointerUp(PointerEventData& event) {
    OnEndDrag(event);
    dragDelta_ = event.delta;
}

void LoopScrollView::Rebuild(CanvasUpdate stage) {
    if (stage != CanvasUpdate::PostLayout) return;
    ScrollView::Rebuild(stage);
    const std::vector<RectTransform*> items = ItemsOf(*this);
    if (items.size() >= 2) gap_ = items[1]->AnchoredPosition() - items[0]->AnchoredPosition();
    // A view of 300 by 200 puts the content at (-150, 100) from its anchor.
    SetContentPosition(GetRectTransform().GetRect().Size() * Vector2(-0.5f, 0.5f));
    movementType = MovementType::Unrestricted;
    StopMovement();
    DisableLayoutGroup(*this);

    Object& owner = *this;
    // Rebuild can run many times, so the old handler goes first and Wrap is subscribed only once.
    onValueChanged.Remove(&owner);
    onValueChanged.Add(owner, [this](Vector2) { Wrap(); });
}

void LoopScrollView::Wrap() {
    const auto axis = ScrollAxis(*this);
    std::vector<RectTransform*> items = ItemsOf(*this);
    if (!axis || items.size() < 2) return;
    const auto forward = [&](Vector2 offset) { return offset[*axis] * ReadingDirection(*axis); };
    const auto pastMiddle = [&](const RectTransform* item) {
        return forward(item->AnchoredPosition() + content->AnchoredPosition());
    };

    // With a gap of 100, a forward drag carries the last child round once the first is less than
    // 100 before the middle, and a backward drag carries the first once the last is less than 200
    // after it. A delta of zero checks both ends, so the items are read again in between.
    if (forward(dragDelta_) >= 0 && pastMiddle(items.front()) > -forward(gap_)) {
        WrapLastToFront(items, *axis, gap_[*axis]);
        items = ItemsOf(*this);
    }
    if (forward(dragDelta_) <= 0 && pastMiddle(items.back()) < 2 * forward(gap_)) {
        WrapFirstToBack(items, *axis, gap_[*axis]);
    }
}

}  // namespace vantro
