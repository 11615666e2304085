// A free scroll view without ends: as the content moves, its evenly spaced children are carried round one by one.
//
// Anchor the content at the view's middle, with its pivot at its top left. The children are kept from one gap before
// the middle to two gaps after it, so the view should be no more than three gaps long.
#pragma once

#include "engine/ui/scroll/scroll_view.h"

namespace vantro {

class LoopScrollView : public ScrollView, public PointerUpHandler {
public:
    static void Describe(Description<LoopScrollView>& type);

    // For a script that moves the content itself: carries a child round as after a drag by `delta`.
    void UpdateLoop(Vector2 delta);

    void OnDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    // Measures the gap, and starts over from the first child.
    void Rebuild(CanvasUpdate stage) override;

private:
    void Wrap();

    Vector2 gap_;  // From one child to the next.
    Vector2 dragDelta_;
};

}  // namespace vantro
