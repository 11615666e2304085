// What a pager and a carousel share: a scroll view that does not coast, but glides to one of its content's children.
//
// It is idle, dragged or gliding. A drag switches the glide on as it begins, so whatever ends the drag, the content
// goes on to a page. It takes drags only while the graphic on its own object is a raycast target.
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "activities/widgets/paging/page_indicator.h"
#include "engine/ui/scroll/scroll_view.h"

namespace vantro {

class PagedView : public ScrollView, public IPage, public PointerUpHandler {
public:
    using DragAction = std::function<void(Vector2 pointerDelta)>;

    static void Describe(Description<PagedView>& type);

    Ref<PageIndicator> pageIndicator;
    float pageDamp = 0.2f;  // The share of the remaining way that a glide covers in each frame.
    bool autoInit = true;   // After each layout.

    Event<> onScrollOver;  // A glide has arrived.
    Event<> onPageChange;  // It has a new page to go to.
    DragAction onBeginDragAction;
    DragAction onDragAction;
    DragAction onEndDragAction;

    int LastPage() const { return lastPage_; }
    // The number of the page shown or being glided to. It stays with the page when a loop reorders the children, as
    // the dots and the glide do.
    int CurrentPage() const { return page_; }

    // Numbers the content's children and jumps to the first.
    void Init();

    virtual void GotoPage(int pageIndex, bool anim) = 0;
    void ShowPage(int index) override { GotoPage(index, true); }
    bool HasNextPage() const { return StepsRound() || page_ < lastPage_; }
    bool HasPrevPage() const { return StepsRound() || page_ > 0; }
    void NextPage();
    void PrevPage();

    void OnBeginDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override { OnEndDrag(event); }
    void Rebuild(CanvasUpdate stage) override;

protected:
    static constexpr float arrivalDistance = 1;  // UI units.

    // Gives each child its number, and returns the first. There is at least one.
    virtual RectTransform& NumberItems(std::vector<RectTransform*> items) = 0;
    virtual void OnContentMoved() {}

    bool TakesDrags() const;
    bool Accepts(const PointerEventData& event) const { return event.button == InputButton::Left && TakesDrags(); }
    bool MayBeginDrag(const PointerEventData& event) const;
    // Since the drag began.
    double DragSeconds() const;
    Vector2 DragTravel() const { return content->AnchoredPosition() - dragStart_; }
    static void Report(const DragAction& action, const PointerEventData& event);

    // Makes `page_`, which is `item`, the goal.
    void TurnTo(const RectTransform& item, bool anim);
    // Starts the glide to `goal_`, and tells listeners and dots of `page_`.
    void AnnouncePage();

    void LateUpdate() override;
    void OnDisable() override;

    int page_ = 0;  // Shown, or being glided to.
    int lastPage_ = 0;
    Vector2 goal_;  // For the content.
    bool dragging_ = false;

private:
    bool StepsRound() const { return PageIsLoop() && lastPage_ > 1; }
    void Glide(int axis);
    void JumpToGoal();

    bool gliding_ = false;
    Vector2 dragStart_;
    double dragStartTime_ = -std::numeric_limits<double>::infinity();
};

}  // namespace vantro
