// A pager: a flick or a long drag turns to the next or the previous page, and any other drag glides back.
//
// A page is shown when its anchored position and the content's cancel out. So anchor the content at the view's middle,
// and the pages, a view's length apart, at the content's left or top edge.
#pragma once

#include <optional>

#include "activities/widgets/paging/paged_view.h"

namespace vantro {

// Gives a page its number, which stays with it when a loop reorders the pages.
class PageItem : public Component {
public:
    static void Describe(Description<PageItem>& type);

    int index = 0;
};

class PageView : public PagedView, public PointerExitHandler {
public:
    static void Describe(Description<PageView>& type);

    float nextPageDuring = 0.2f;    // A flick is shorter than this many seconds.
    float nextPageDistance = 0.5f;  // The share of the view by which a slow drag must move the content.
    float nextPageDelta = 0.5f;     // The pixels by which a flick must move the pointer.
    bool dragEnableOutSide = true;  // A drag goes on once the pointer has left the view.
    bool isLoop = false;            // Stepping round needs three pages.

    bool PageIsLoop() const override { return isLoop; }
    // Beyond the ends it wraps or clamps.
    void GotoPage(int pageIndex, bool anim) override;

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData&) override {}
    void OnPointerExit(PointerEventData&) override { pointerInside_ = false; }

protected:
    RectTransform& NumberItems(std::vector<RectTransform*> items) override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void TurnAfterDrag(const PointerEventData& event, int axis);
    void WrapPages(Vector2 pointerDelta, int axis);

    std::optional<PointerEventData> lastDrag_;
    bool pointerInside_ = false;
};

}  // namespace vantro
