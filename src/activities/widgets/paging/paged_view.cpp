/*
 * Moves the content between two states, dragged and gliding, which LateUpdate tells apart in each
 * frame. A page change sets `goal_`, passes through AnnouncePage, which starts the glide and
 * informs listeners and dots, and ends in JumpToGoal. Init must have run on a content with
 * children before pages can be turned, as it sets the page range and numbers the items. Derived
 * views supply the numbering, the choice of page and the work to do after each movement.
 */
#include "activities/widgets/paging/paged_view.h"

#include "activities/widgets/paging/scroll_items.h"
#include "engine/base/clock.h"

namespace vantro {

void PagedView::Describe(Description<PagedView>& type) {
    using Self = PagedView;
    type.Name("VantroEngine.PagedView").Base<ScrollView>();
    type.Field("pageIndicator", &Self::pageIndicator);
    type.Field("pageDamp", &Self::pageDamp);
    type.Field("autoInit", &Self::autoInit);
    type.Event("onScrollOver", &Self::onScrollOver);
    type.Event("onPageChange", &Self::onPageChange);
    type.Field("onBeginDragAction", &Self::onBeginDragAction).Transient();
    type.Field("onDragAction", &Self::onDragAction).Transient();
    type.Field("onEndDragAction", &Self::onEndDragAction).Transient();
    type.Property("totalPage", &Self::LastPage);
    type.Method("GotoPage", &Self::GotoPage);
    type.Method("ShowPage", &Self::ShowPage);
    type.Method("PageIsLoop", [](Self& self) { return self.PageIsLoop(); });
    type.Method("HasNextPage", &Self::HasNextPage);
    type.Method("HasPrevPage", &Self::HasPrevPage);
    type.Method("NextPage", &Self::NextPage);
    type.Method("PrevPage", &Self::PrevPage);
    type.Method("OnPointerUp", &Self::OnPointerUp);
}

void PagedView::Init() {
    const std::vector<RectTransform*> items = ItemsOf(*this);
    if (items.empty()) return;
    if (const auto axis = ScrollAxis(*this)) content->SetPivot(*axis == 0 ? Vector2(0, 0.5f) : Vector2(0.5f, 1));
    // Derived views reorder the children, and an active layout group would answer by laying them
    // out again.
    DisableLayoutGroup(*this);

    page_ = 0;
    lastPage_ = static_cast<int>(items.size()) - 1;
    // A first child at (200, 0) puts the content at (-200, 0), where the two cancel out.
    goal_ = -NumberItems(items).AnchoredPosition();
    SetContentPosition(goal_);
    OnContentMoved();

    if (!pageIndicator) return;
    pageIndicator->SetPages(this);
    pageIndicator->Build(lastPage_ + 1);
    // Build marks the dot that was marked before, so the mark still has to be moved to the first
    // page.
    pageIndicator->ShowPage(page_);
}

void PagedView::NextPage() {
    // In a loop this can ask for the page after the last, which GotoPage has to wrap.
    if (HasNextPage()) GotoPage(page_ + 1, true);
}

void PagedView::PrevPage() {
    if (HasPrevPage()) GotoPage(page_ - 1, true);
}

void PagedView::OnBeginDrag(PointerEventData& event) {
    if (!MayBeginDrag(event)) return;
    dragging_ = gliding_ = true;
    dragStart_ = content->AnchoredPosition();
    dragStartTime_ = Service<Clock>().Realtime();
    ScrollView::OnBeginDrag(event);
    Report(onBeginDragAction, event);
}

void PagedView::Rebuild(CanvasUpdate stage) {
    if (stage != CanvasUpdate::PostLayout) return;
    ScrollView::Rebuild(stage);
    if (autoInit) Init();
}

bool PagedView::TakesDrags() const {
    const auto* graphic = GetGameObject().GetComponent<Graphic>();
    // Includes the check for content, so OnBeginDrag can read its position once MayBeginDrag has
    // agreed.
    return graphic && graphic->raycastTarget && content;
}

bool PagedView::MayBeginDrag(const PointerEventData& event) const {
    return Accepts(event) && !SeveralFingersAreDown();
}

double PagedView::DragSeconds() const {
    return Service<Clock>().Realtime() - dragStartTime_;
}

void PagedView::Report(const DragAction& action, const PointerEventData& event) {
    // A copy, since the action may replace itself.
    if (const DragAction held = action) held(event.delta);
}

void PagedView::TurnTo(const RectTransform& item, bool anim) {
    goal_ = -item.AnchoredPosition();
    AnnouncePage();
    // Comes after AnnouncePage, which switches the glide on; the jump switches it off again. A
    // turn without animation therefore raises onPageChange but not onScrollOver.
    if (!anim) JumpToGoal();
}

void PagedView::AnnouncePage() {
    gliding_ = true;
    onPageChange.Raise();
    if (pageIndicator) pageIndicator->ShowPage(page_);
}

void PagedView::LateUpdate() {
    if (dragging_) {
        // The scroll view's own update runs only during a drag, so it cannot compete with the
        // glide for the content.
        ScrollView::LateUpdate();
        OnContentMoved();
    } else if (const auto axis = ScrollAxis(*this); gliding_ && axis && content) {
        Glide(*axis);
    }
}

void PagedView::OnDisable() {
    ScrollView::OnDisable();
    // Only the drag is dropped. A glide stays switched on and goes on once the view is enabled
    // again.
    dragging_ = false;
}

void PagedView::Glide(int axis) {
    const Vector2 position = content->AnchoredPosition();
    if (std::abs(position[axis] - goal_[axis]) > arrivalDistance) {
        // With a pageDamp of 0.2, a distance of 100 shrinks to 80, 64, 51.2 and so on. These steps
        // alone would never quite arrive, so the last unit is covered by a jump.
        SetContentPosition(Lerp(position, goal_, pageDamp));
        OnContentMoved();
    } else {
        JumpToGoal();
        // Raised last, when the glide is off and the content is in place, so that a listener may
        // start the next turn.
        onScrollOver.Raise();
    }
}

void PagedView::JumpToGoal() {
    gliding_ = false;
    SetContentPosition(goal_);
    OnContentMoved();
}

}  // namespace vantro
