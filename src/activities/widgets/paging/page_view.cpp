/*
 * Decides after a drag whether to turn the page, and in a loop moves pages round while the drag
 * goes on. OnBeginDrag, OnDrag and OnEndDrag feed this, and the glide itself is left to PagedView.
 * When no turn is made, the goal is left alone and the glide that began with the drag carries the
 * content back. Pages are found by their PageItem number, as a loop changes their order among the
 * siblings.
 */
#include "activities/widgets/paging/page_view.h"

#include <algorithm>

#include "activities/widgets/paging/scroll_items.h"

namespace vantro {
namespace {

constexpr float shortestFlick = 50;  // Pixels.

}  // namespace

void PageItem::Describe(Description<PageItem>& type) {
    type.Name("VantroEngine.PageItem").Base<Component>().Native();
    type.Field("index", &PageItem::index);
}

void PageView::Describe(Description<PageView>& type) {
    type.Name("VantroEngine.PageView").Base<PagedView>();
    type.Field("nextPageDuring", &PageView::nextPageDuring);
    type.Field("nextPageDistance", &PageView::nextPageDistance);
    type.Field("nextPageDelta", &PageView::nextPageDelta);
    type.Field("dragEnableOutSide", &PageView::dragEnableOutSide);
    type.Field("isLoop", &PageView::isLoop);
    type.Property("currentPage", &PageView::CurrentPage);
    type.Method("OnPointerExit", &PageView::OnPointerExit);
    const auto init = [](PageView& self, int /*page*/) {
        self.Init();
        return &self;
    };
    type.Method("Init", init).Defaults(0);
}

void PageView::GotoPage(int pageIndex, bool anim) {
    // Ends a drag even if the page stays the same, so that the glide can take the content over.
    dragging_ = false;
    if (pageIndex == page_) return;
    page_ = std::clamp(pageIndex, 0, lastPage_);
    // With pages 0 to 4 in a loop, 5 is clamped to 4 and becomes 0, while -1 is clamped to 0 and
    // becomes 4. Without a loop the clamped page stands.
    if (isLoop && page_ != pageIndex) page_ = lastPage_ - page_;
    if (const RectTransform* page = FindItem<PageItem>(*this, page_)) TurnTo(*page, anim);
}

void PageView::OnBeginDrag(PointerEventData& event) {
    // Set only as a drag begins. With dragEnableOutSide off, a pointer that leaves the view and
    // returns does not resume its drag.
    if (MayBeginDrag(event)) pointerInside_ = true;
    PagedView::OnBeginDrag(event);
}

void PageView::OnDrag(PointerEventData& event) {
    // Once another finger's lift or a turn of the page has ended the drag, the content is the glide's: moved by the
    // finger, it would come to rest between two pages.
    if (!dragging_ || SeveralFingersAreDown() || !(dragEnableOutSide || pointerInside_)) return;
    lastDrag_ = event;
    if (TakesDrags()) ScrollView::OnDrag(event);
    if (const auto axis = ScrollAxis(*this); axis && isLoop) WrapPages(event.delta, *axis);
    Report(onDragAction, event);
}

void PageView::OnEndDrag(PointerEventData& event) {
    // The release of the pointer also arrives here through OnPointerUp. Whichever call comes first
    // clears `dragging_`, so a drag turns the page and reports its end only once.
    if (!Accepts(event) || !dragging_) return;
    dragging_ = false;
    ScrollView::OnEndDrag(event);
    if (const auto axis = ScrollAxis(*this)) TurnAfterDrag(event, *axis);
    Report(onEndDragAction, event);
}

RectTransform& PageView::NumberItems(std::vector<RectTransform*> items) {
    int index = 0;
    for (const RectTransform* page : items) page->GetGameObject().GetOrAddComponent<PageItem>().index = index++;
    return *items.front();
}

void PageView::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;
    pointerInside_ = false;
    // Losing focus may mean that no release arrives, so the last drag event stands in for it. If
    // no drag is under way, OnEndDrag returns at once.
    if (lastDrag_) OnEndDrag(*lastDrag_);
}

void PageView::TurnAfterDrag(const PointerEventData& event, int axis) {
    // Both are positive towards the previous page.
    const float swipe = (event.position - event.pressPosition)[axis] * ReadingDirection(axis);
    const float travel = DragTravel()[axis] * ReadingDirection(axis);

    const bool flicked = std::abs(swipe) > shortestFlick && DragSeconds() < nextPageDuring;
    const float limit = ViewRect().GetRect().Size()[axis] * nextPageDistance;
    // In a view 400 long with the default settings, a slow drag has to move the content more than
    // 200 to turn the page. A flick has already passed 50 pixels, so nextPageDelta only makes a
    // difference above that and otherwise just picks the direction.
    if (flicked ? swipe >= nextPageDelta : travel > limit) {
        PrevPage();
    } else if (flicked ? swipe <= -nextPageDelta : travel < -limit) {
        NextPage();
    }
}

// Brings a page round to the side that the drag uncovers, before a gap can show there.
void PageView::WrapPages(Vector2 pointerDelta, int axis) {
    const std::vector<RectTransform*> pages = ItemsOf(*this);
    if (pages.size() < 2) return;
    const float direction = ReadingDirection(axis);
    const auto aheadOfView = [&](const RectTransform& page) {
        return (page.AnchoredPosition() + content->AnchoredPosition())[axis] * direction;
    };

    const float step = ViewRect().GetRect().Size()[axis] * direction;
    if (pointerDelta[axis] * direction > 0) {
        // With pages 400 long, the first page at -390 from the middle is past -400, so the last
        // page is brought in before it. At the other end, a last page at 390 brings the first one
        // in after it.
        if (aheadOfView(*pages.front()) > -pages.front()->SizeDelta()[axis]) WrapLastToFront(pages, axis, step);
    } else if (aheadOfView(*pages.back()) < pages.back()->SizeDelta()[axis]) {
        WrapFirstToBack(pages, axis, step);
    }
}

}  // namespace vantro
