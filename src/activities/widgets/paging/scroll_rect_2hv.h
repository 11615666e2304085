// A scroll view inside another that scrolls the other way. It keeps the drags along its own axis, and hands the rest
// to the outer one.
#pragma once

#include "engine/ui/scroll/scroll_view.h"

namespace vantro {

class ScrollRect2HV : public ScrollView, public PointerUpHandler {
public:
    static void Describe(Description<ScrollRect2HV>& type);

    Ref<ScrollView> parentScroll;  // Without one it keeps every drag.
    bool isVertical = false;
    bool isRebuild = false;  // A layout brings the content back within its ends.

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    // It takes the press so that a pager above does not: that would be released, and so end its drag, as one begins.
    void OnPointerUp(PointerEventData&) override {}
    void Rebuild(CanvasUpdate stage) override;

protected:
    void OnEnable() override {}

private:
    bool HandsOver() const { return !isSelf_ && parentScroll; }
    void HandOver(void (ScrollView::*step)(PointerEventData&), PointerEventData& event);

    bool isSelf_ = false;
    bool handingOver_ = false;
};

}  // namespace vantro
