// A window on larger content, which the player drags or wheels about. Released, the content coasts, and springs back
// from beyond its ends.
//
// A subclass may replace any step (the drag events, `LateUpdate`, `Rebuild`, `OnEnable`) and call this class's or not:
// none of them relies on another having run.
#pragma once

#include <optional>

#include "engine/ui/canvas/rebuild_cycle.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/rect/ui_behaviour.h"
#include "engine/ui/scroll/scroll_motion.h"

namespace vantro {

// What happens at the content's ends.
enum class MovementType { Unrestricted, Elastic, Clamped };
void Describe(Description<MovementType>& type);

class ScrollView : public UiBehaviour,
                   public CanvasElement,
                   public InitializeDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    static void Describe(Description<ScrollView>& type);

    Ref<RectTransform> content;   // A child of the view rectangle.
    Ref<RectTransform> viewport;  // The view rectangle, if that is not its own.
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // Roughly the seconds in which the content springs back.
    bool inertia = true;
    float decelerationRate = 0.135f;  // The share of its speed that is left after a second.
    float scrollSensitivity = 120;    // UI units for each notch of the wheel.
    Vector2 velocity;                 // UI units a second.

    // With the normalised position, after the late update of each frame in which the content has moved.
    Event<Vector2> onValueChanged;

    RectTransform& ViewRect() const { return viewport ? *viewport : GetRectTransform(); }

    // From 0, with the content's left or bottom end in view, to 1.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void StopMovement() { velocity = {}; }

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    // Queued when it is enabled or resized. After the layout it brings the content back within its ends.
    void Rebuild(CanvasUpdate stage) override;

protected:
    // Leaves the position on a switched-off axis as it is.
    void SetContentPosition(Vector2 anchoredPosition);
    // Moves the content without that counting as motion, for a subclass that moves its children the other way.
    void ShiftContent(Vector2 shift);
    // The anchored positions at which the content covers the view. Only while there is content.
    virtual ScrollRange ContentRange() const;

    void OnEnable() override { QueueRebuild(); }
    void OnRectChanged() override { QueueRebuild(); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Grab {
        int pointerId = 0;
        Vector2 offset;  // From the pointer, in the view's space, to where the content would be without ends.
    };

    void QueueRebuild();
    Vector2 Overshoot(Vector2 position) const;
    void MoveFreely(float seconds);

    std::optional<Grab> grab_;
    Vector2 lastPosition_;
};

}  // namespace vantro
