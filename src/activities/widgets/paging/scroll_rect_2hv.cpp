/*
 * Decides at the start of a drag whose it is, and sends that drag's later steps the same way, to
 * the base class or through `HandOver` to `parentScroll`.
 */
#include "activities/widgets/paging/scroll_rect_2hv.h"

#include <utility>

#include "engine/input/input.h"

namespace vantro {

void ScrollRect2HV::Describe(Description<ScrollRect2HV>& type) {
    type.Name("ScrollRect2HV").Base<ScrollView>().Native();
    type.Field("parentScroll", &ScrollRect2HV::parentScroll);
    type.Field("isVertical", &ScrollRect2HV::isVertical);
    type.Field("isRebuild", &ScrollRect2HV::isRebuild);
}

void ScrollRect2HV::OnBeginDrag(PointerEventData& event) {
    const std::span<Finger> fingers = Service<Input>().Fingers();
    const Vector2 way = glm::abs(fingers.empty() ? event.delta : fingers.front().Delta());
    // A tie goes to the parent: a move of (3, 3) is no longer along one axis than the other, so
    // `isSelf_` is false.
    isSelf_ = isVertical ? way.x < way.y : way.x > way.y;
    HandsOver() ? HandOver(&ScrollView::OnBeginDrag, event) : ScrollView::OnBeginDrag(event);
}

void ScrollRect2HV::OnDrag(PointerEventData& event) {
    HandsOver() ? HandOver(&ScrollView::OnDrag, event) : ScrollView::OnDrag(event);
}

void ScrollRect2HV::OnEndDrag(PointerEventData& event) {
    HandsOver() ? HandOver(&ScrollView::OnEndDrag, event) : ScrollView::OnEndDrag(event);
}

void ScrollRect2HV::Rebuild(CanvasUpdate stage) {
    if (isRebuild) ScrollView::Rebuild(stage);
}

void ScrollRect2HV::HandOver(void (ScrollView::*step)(PointerEventData&), PointerEventData& event) {
    // Views that name each other as parents would pass the event round for ever.
    if (std::exchange(handingOver_, true)) return;
    // Set up only after the check above, so that a nested call that returns early leaves the flag
    // to the outer call.
    const ScopeGuard done([this] { handingOver_ = false; });
    (*parentScroll.*step)(event);
}

}  // namespace vantro
