/*
 * Runs the carousel on top of PagedView's glide. A release passes through Throw, which guesses
 * where the content would end up, and AimAtNearestItem, which turns that guess into an item's
 * exact position and announces the page. Each movement of the content then comes back through
 * OnContentMoved, which rescales and restacks the items. As this keeps changing the order of the
 * children, items are known by their CenterViewItem number and not by their place among the
 * siblings.
 */
#include "activities/widgets/paging/center_view.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "activities/widgets/paging/scroll_items.h"
#include "core/util/transform_extension.h"

namespace vantro {
namespace {

constexpr double longestThrow = 0.4;  // Seconds.
constexpr float throwReach = 2;       // Times the way dragged.
constexpr float restingDelta = 5;     // Pixels a frame.
constexpr float shrinkSpan = 4;       // The item lengths from the centre at which an item has shrunk to nothing.

// From back to front.
void Stack(const std::vector<RectTransform*>& items) {
    int place = 0;
    for (RectTransform* item : items) {
        // Places are filled from 0 upwards, so that putting an item in its place shifts only the
        // siblings behind it and leaves those already placed alone.
        item->SetSiblingIndex(place);
        SetLocalPosZ(*item, static_cast<float>(place++));
    }
}

}  // namespace

void CenterViewItem::Describe(Description<CenterViewItem>& type) {
    type.Name("VantroEngine.CenterViewItem").Base<Component>();
    type.Field("index", &CenterViewItem::index).Native();
    type.Field("clickToCenter", &CenterViewItem::clickToCenter);
    type.Method("CompareTo", &CenterViewItem::CompareTo);
    type.Method("OnPointerClick", &CenterViewItem::OnPointerClick);
}

void CenterViewItem::OnPointerClick(PointerEventData&) {
    auto* view = GetGameObject().GetComponentInParent<CenterView>();
    if (!view || !view->CenterItem() || SeveralFingersAreDown()) return;
    // The centre item is already the new one while the view still glides to it, so a second tap on
    // that item raises onSelect before it arrives. A centre item without a number equals no index,
    // and the tap then counts as one on another item.
    if (NumberOf<CenterViewItem>(view->CenterItem()) == index) {
        view->onSelect.Raise();
    } else if (clickToCenter) {
        view->GotoPage(index, true);
    }
}

void CenterView::Describe(Description<CenterView>& type) {
    type.Name("VantroEngine.CenterView").Base<PagedView>();
    type.Field("maxScale", &CenterView::maxScale);
    type.Field("minScale", &CenterView::minScale);
    type.Field("clickItemToCenter", &CenterView::clickItemToCenter);
    type.Event("onSelect", &CenterView::onSelect);
    type.Property("currentPage", &CenterView::CurrentPage);
    type.Property("CenterItem", &CenterView::CenterItem);
    type.Method("FindItemByIndex", &CenterView::FindItemByIndex);
    type.Method("Init", [](CenterView& self) {
        self.Init();
        return &self;
    });
}

RectTransform* CenterView::FindItemByIndex(int index) const {
    return FindItem<CenterViewItem>(*this, index);
}

void CenterView::GotoPage(int pageIndex, bool anim) {
    if (std::exchange(page_, pageIndex) == pageIndex) return;
    RectTransform* item = FindItemByIndex(pageIndex);
    if (!item) return;
    // Set before TurnTo, which raises onPageChange, so that listeners asking for CenterItem get
    // the new item.
    centerItem_ = item;
    TurnTo(*item, anim);
}

void CenterView::OnDrag(PointerEventData& event) {
    if (SeveralFingersAreDown()) return;
    if (TakesDrags()) ScrollView::OnDrag(event);
    Report(onDragAction, event);
}

void CenterView::OnEndDrag(PointerEventData& event) {
    if (SeveralFingersAreDown() || !Accepts(event)) return;
    dragging_ = false;
    ScrollView::OnEndDrag(event);
    // A release without a drag comes through here as well. If the content rests on its item, Throw
    // puts the goal where the content is, and AimAtNearestItem finds the same item and returns
    // without announcing a page.
    if (const auto axis = ScrollAxis(*this)) {
        Throw(event.delta, *axis);
        AimAtNearestItem(*axis);
    }
    Report(onEndDragAction, event);
}

RectTransform& CenterView::NumberItems(std::vector<RectTransform*> items) {
    // Those numbered before now stand in drawing order. They get their own order back, and new ones follow them.
    std::ranges::stable_sort(items, {}, [](const RectTransform* item) {
        // An item without a number sorts as the largest int. Children numbered 2, 0, none and 1
        // come out as 0, 1, 2 and the new one, and are then renumbered 0 to 3. Gaps left by
        // removed items close in the same way.
        return NumberOf<CenterViewItem>(item).value_or(std::numeric_limits<int>::max());
    });
    int index = 0;
    for (const RectTransform* item : items) {
        auto& numbered = item->GetGameObject().GetOrAddComponent<CenterViewItem>();
        numbered.index = index++;
        numbered.clickToCenter = clickItemToCenter;
    }
    Stack(items);
    // Agrees with the page 0 that Init has just set. The list has a front because Init returns
    // early when there are no items.
    centerItem_ = items.front();
    return *items.front();
}

void CenterView::OnContentMoved() {
    const auto axis = ScrollAxis(*this);
    if (!axis) return;
    std::vector<RectTransform*> items = ItemsOf(*this);
    for (RectTransform* item : items) item->SetLocalScale({Vector2(ScaleOf(*item, *axis)), 0});
    // Sorts by the scales just written, so the loop above has to finish first. A stable sort keeps
    // items of equal scale, such as the far ones that share minScale, from swapping places as the
    // content moves.
    std::ranges::stable_sort(items, {}, [](const RectTransform* item) { return item->LocalScale().x; });
    Stack(items);
}

// Moves the goal to where the gesture would carry the content.
void CenterView::Throw(Vector2 pointerDelta, int axis) {
    // With a travel of 100 and a last pointer movement of 10, the push is 110. Within 0.4 seconds
    // the goal moves by 220, and after a longer drag by 110. If the pointer was almost still at
    // the end, the content's present position becomes the goal.
    const float push = (pointerDelta + DragTravel())[axis];
    if (DragSeconds() < longestThrow) {
        goal_[axis] += throwReach * push;
    } else if (std::abs(pointerDelta[axis]) > restingDelta) {
        goal_[axis] += push;
    } else {
        goal_ = content->AnchoredPosition();
    }
}

void CenterView::AimAtNearestItem(int axis) {
    const std::vector<RectTransform*> items = ItemsOf(*this);
    if (items.empty()) return;
    // With items at 0, 300 and 600 and a goal of -380, the sums are 380, 80 and 220 away from
    // zero, so the item at 300 wins and the goal becomes -300. A throw past either end picks the
    // item at that end.
    RectTransform* nearest = std::ranges::min(
        items, {}, [&](const RectTransform* item) { return std::abs((item->AnchoredPosition() + goal_)[axis]); });
    const bool isAnother = std::exchange(centerItem_, nearest) != nearest;

    goal_[axis] = -nearest->AnchoredPosition()[axis];
    if (!isAnother && std::abs((goal_ - content->AnchoredPosition())[axis]) <= arrivalDistance) return;
    page_ = NumberOf<CenterViewItem>(nearest).value_or(page_);
    AnnouncePage();
}

float CenterView::ScaleOf(const RectTransform& item, int axis) const {
    const float distance = std::abs((item.AnchoredPosition() + content->AnchoredPosition())[axis]);
    const bool isFar = distance > ViewRect().GetRect().Size()[axis];
    // For an item 200 long, the sine is taken of 1 at the centre, of 0.5 at a distance of 400 and
    // of 0 at 800, which gives about 0.84, 0.48 and 0 times maxScale.
    const float scale =
        isFar ? minScale : std::abs(std::sin(1 - distance / (shrinkSpan * item.SizeDelta()[axis])) * maxScale);
    // An item of zero length divides by zero, and the sine is then NaN. Scale 0 hides such an item
    // and keeps NaN out of the sort by scale.
    return std::isfinite(scale) ? scale : 0;
}

}  // namespace vantro
