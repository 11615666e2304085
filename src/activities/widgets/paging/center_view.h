// A carousel: after a drag the nearest item glides to the centre. Items shrink with their distance from there, and the
// larger are drawn over the smaller. An item is centred when its anchored position and the content's cancel out.
#pragma once

#include "activities/widgets/paging/paged_view.h"

namespace vantro {

// Gives an item its number, which stays with it as the drawing order changes, and takes its taps.
class CenterViewItem : public Component, public PointerClickHandler {
public:
    static void Describe(Description<CenterViewItem>& type);

    int index = 0;
    bool clickToCenter = false;

    // By number: -1, 0 or 1.
    int CompareTo(const CenterViewItem& other) const { return (index > other.index) - (index < other.index); }

    void OnPointerClick(PointerEventData& event) override;
};

class CenterView : public PagedView {
public:
    static void Describe(Description<CenterView>& type);

    float maxScale = 1;     // The centred item gets about 0.84 of it.
    float minScale = 0.2f;  // Of the items more than the view's length away.
    bool clickItemToCenter = false;
    Event<> onSelect;  // The centred item was tapped.

    // Centred, or being glided to.
    RectTransform* CenterItem() const { return centerItem_; }
    RectTransform* FindItemByIndex(int index) const;

    bool PageIsLoop() const override { return false; }
    // A number that no item has becomes the current page, and moves nothing.
    void GotoPage(int pageIndex, bool anim) override;

    void OnDrag(PointerEventData& event) override;
    // Also at each release of a pointer, dragging or not.
    void OnEndDrag(PointerEventData& event) override;

protected:
    RectTransform& NumberItems(std::vector<RectTransform*> items) override;
    void OnContentMoved() override;

private:
    void Throw(Vector2 pointerDelta, int axis);
    void AimAtNearestItem(int axis);
    float ScaleOf(const RectTransform& item, int axis) const;

    Ref<RectTransform> centerItem_;
};

}  // namespace vantro
