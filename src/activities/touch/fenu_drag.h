// Lets a pointer drag a UI rectangle by the graphic on this object. While it is carried the target hangs under another
// parent, so that it is drawn over its neighbours and outside their masks.
#pragma once

#include <optional>

#include "activities/touch/callback_types.h"
#include "activities/touch/draggable.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/handlers.h"

namespace vantro {

class FenuDrag : public Draggable,
                 public BeginDragHandler,
                 public EndDragHandler,
                 public DragHandler,
                 public PointerDownHandler,
                 public PointerUpHandler {
public:
    struct DragValidCheck {
        static void Describe(Description<DragValidCheck>& type);
    };

    // None when the drag ends because the app has lost the focus.
    using Cause = std::optional<PointerEventData>;

    FenuDrag() : Draggable(1) {}

    static void Describe(Description<FenuDrag>& type);

    int rayCastMask = 0;            // The layers on which it looks for colliders.
    bool dragOnPointerDown = true;  // Without waiting for the pointer to move.
    bool backKeepTop = true;        // It stays in front on its way back, too.
    // The parent while it is carried, or else that parent's name.
    Ref<Transform> dragingParentNode;
    std::string dragingParent = "Canvas";

    Veto<Cause> mayBegin;
    Event<Draggable&, Cause> onBeginning;
    Event<Draggable&, Cause> onBegun;
    Event<Draggable&, Cause> onDragged;
    Event<Draggable&> onTargetMoved;  // In each frame that leaves it short of the pointer.
    Event<Draggable&, Cause> onEnding;
    Event<Draggable&, Cause> onEnded;

    void SetDefaultIndex();

    void OnBeginDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override { End(event); }
    void OnDrag(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override { End(event); }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    void EndPress() override;
    Vector3 PositionOf(const Transform& target) const override { return target.LocalPosition(); }
    void MoveTo(Transform& target, const Vector3& position) const override { target.SetLocalPosition(position); }
    void JumpBack(Transform& target) override;
    Tween FlyBack(Transform& target) override;
    void KeepOnTop(Transform& target) override { topCanvas_ = BackKeepTop(target); }
    void Arrive(Transform& target, DragBackEffect effect) override;
    void FadeAway(Transform& target) override;

    // Has a canvas on the target draw it over the rest of its root canvas. Null unless `backKeepTop` is on.
    Canvas* BackKeepTop(Transform& target) const;

private:
    void End(const Cause& cause);

    Vector3 PointerInWorld(const PointerEventData& event) const;
    void AimAt(const PointerEventData& event);
    Transform* DragParent(const Transform& target) const;
    void ReturnToParent(Transform& target) const;
    void SetHittable(bool hittable) const;

    Vector3 goal_;
    Vector3 grabOffset_;
    Ref<Transform> parent_;
    Ref<Canvas> topCanvas_;
};

}  // namespace vantro
