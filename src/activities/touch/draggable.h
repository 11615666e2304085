// What `SpriteDrag` and `FenuDrag` have in common: the look of a target while it is carried, the search for colliders
// under it, and the ways back to where it was picked up. They add where the input comes from and how the target is
// brought to the front.
//
// Any callback may clear or destroy the target, so each step looks for it anew, and does nothing without it.
#pragma once

#include <string>
#include <vector>

#include "activities/touch/drag_options.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tween/tween.h"

namespace vantro {

class Draggable : public Component {
public:
    using Colliders = std::vector<Collider2D*>;

    static void Describe(Description<Draggable>& type);

    Ref<Transform> dragTarget;  // What is moved; its own object unless set.
    Ref<Camera> rayCastCamera;  // The main camera unless set.

    bool isDragOriginPoint = false;  // The target's origin follows the pointer, not the spot where it was taken.
    Vector2 dragOffset;
    float dragOffsetZ = 0;
    float dragChangeScale = 1;   // 0 leaves the scale alone.
    float dragChangeRotate = 0;  // Degrees.

    bool sendHoverEvent = false;  // Looks for colliders during the drag and at its end.
    Ref<Transform> triggerPos;    // Around which; the target unless set.
    TriggerType triggerType = TriggerType::Point;
    float triggerRadius;
    Vector2 triggerRange;      // Half of the box.
    float raycastDepth = 100;  // Colliders count whose z is within this of 0.
    std::string onHoverMethodName = "OnHover";
    std::string onHoverOutMethodName = "OnHoverOut";
    std::string onDropMethodName = "OnDrop";

    bool releaseAutoBack = false;
    DragBackEffect backEffect = DragBackEffect::None;
    float backDuring = 0.5f;  // Seconds.
    Ease tweenEase = Ease::Linear;

    Event<Draggable&> onBackStart;
    Event<Draggable&> onBackOver;  // When an effect's tween completes.
    // While one of these has listeners, they are told in place of the call by name.
    Event<Draggable&, Colliders> onHover;
    Event<Draggable&, Colliders> onDrop;
    Event<Draggable&> onHoverOut;

    bool IsDragging() const { return isDown_ && isDragging_; }
    // A report, not a lock: false after a refused start and on the way back. Setting it false ends the present press
    // without a word.
    bool CanDrag() const { return canDrag_; }
    void SetCanDrag(bool canDrag);

    // Each as it was when the component started.
    void SetDefaultPosition();
    void SetDefaultRotation();
    void SetDefaultScale();

    // Sends the target to where the last drag began, with `backEffect` or another.
    void BackPosition();
    void BackPosition(DragBackEffect effect);

protected:
    struct Pose {
        Vector3 position;  // As `PositionOf` gives it.
        Vector3 rotation;
        Vector3 scale{1};
        int siblingIndex = 0;
    };

    explicit Draggable(float triggerSize) : triggerRadius(triggerSize), triggerRange(triggerSize) {}

    void Start() override;
    void OnEnable() override { EndPress(); }
    void OnDisable() override { EndPress(); }

    virtual void EndPress() { isDown_ = isDragging_ = false; }
    // In the space in which places are remembered.
    virtual Vector3 PositionOf(const Transform& target) const = 0;
    virtual void MoveTo(Transform& target, const Vector3& position) const = 0;

    // The parts of the back effects that differ.
    virtual void JumpBack(Transform& target) = 0;
    virtual Tween FlyBack(Transform& target) = 0;
    virtual void KeepOnTop(Transform& /*target*/) {}
    virtual void Arrive(Transform& target, DragBackEffect effect) = 0;
    virtual void FadeAway(Transform& target) = 0;

    // The steps of a drag.
    void PickUp(Transform& target, float swellSeconds);
    void Follow(Transform& target, const Vector3& goal);
    void LetGo(Transform& target);
    void Lower(Transform& target) const;
    void ReportHover(int layerMask, bool firstOnly);
    void ReportDrop(int layerMask, bool firstOnly);
    // Gives a tween the ease of the back effects; at its end the target is destroyed.
    void DestroyAfter(const Tween& tween, Transform& target);

    Pose home_;    // When the component started.
    Pose origin_;  // When the last drag began; before the first, as `home_`.
    bool isDown_ = false;
    bool isDragging_ = false;
    bool canDrag_ = true;

private:
    Pose PoseOf(const Transform& target) const;
    Colliders FindColliders(int layerMask) const;
    void Report(const Colliders& found, const Event<Draggable&, Colliders>& event, std::string method, bool firstOnly);

    void RunBackEffect(Transform& target, DragBackEffect effect);
    void StopLookTweens() const;
    void Suspend();
    void ArriveAfter(const Tween& tween, DragBackEffect effect);

    float followShare_ = 0;
    Tween scaleTween_;
    Tween rotationTween_;
};

}  // namespace vantro
