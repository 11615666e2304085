/*
 * Holds what a drag needs whatever its input: the pose to return to, the motion while held, and
 * the reports to colliders underneath. A drag begins with `PickUp`, moves by `Follow` and settles
 * with `LetGo`, while `Lower` takes off the lift in z. `home_` keeps the pose from the start for
 * the `SetDefault` methods; `origin_` is taken anew at each pick-up.
 */
#include "activities/touch/draggable.h"

#include "engine/physics/queries_2d.h"
#include "engine/scene/messages.h"
#include "engine/scene/tween/transform_tweens.h"

namespace vantro {
namespace {

// The share of the way to the pointer covered in a frame. It grows, so the target trails at first and then sticks.
constexpr float firstFollowShare = 0.3f;
constexpr float followShareGain = 0.01f;

constexpr float tiltSeconds = 0.4f;
constexpr float settleSeconds = 0.25f;

}  // namespace

void Draggable::Describe(Description<Draggable>& type) {
    type.Name("Draggable").Base<Component>().Native();
    type.Field("rayCastCamera", &Draggable::rayCastCamera);
    type.Field("raycastDepth", &Draggable::raycastDepth);
    type.Field("isDragOriginPoint", &Draggable::isDragOriginPoint);
    type.Field("dragOffset", &Draggable::dragOffset);
    type.Field("dragOffsetZ", &Draggable::dragOffsetZ);
    type.Field("dragChangeScale", &Draggable::dragChangeScale);
    type.Field("dragChangeRotate", &Draggable::dragChangeRotate);
    type.Field("triggerPos", &Draggable::triggerPos);
    type.Field("triggerType", &Draggable::triggerType);
    type.Field("triggerRadius", &Draggable::triggerRadius);
    type.Field("triggerRange", &Draggable::triggerRange);
    type.Field("sendHoverEvent", &Draggable::sendHoverEvent);
    type.Field("onHoverMethodName", &Draggable::onHoverMethodName);
    type.Field("onHoverOutMethodName", &Draggable::onHoverOutMethodName);
    type.Field("onDropMethodName", &Draggable::onDropMethodName);
    type.Field("releaseAutoBack", &Draggable::releaseAutoBack);
    type.Field("backEffect", &Draggable::backEffect);
    type.Field("backDuring", &Draggable::backDuring);
    type.Field("tweenEase", &Draggable::tweenEase);

    type.Property("canDrag", &Draggable::CanDrag, &Draggable::SetCanDrag);
    type.Property("isDragging", &Draggable::IsDragging);
    type.Property("orginToTriggerOffset",
                  [](Draggable& self) { return self.dragTarget->Position() - self.triggerPos->Position(); });
    type.Method("SetDefaultPosition", &Draggable::SetDefaultPosition);
    type.Method("SetDefaultRotation", &Draggable::SetDefaultRotation);
    type.Method("SetDefaultScale", &Draggable::SetDefaultScale);
    type.Method("BackPosition", Overload<void()>(&Draggable::BackPosition));
    type.Method("BackPosition", Overload<void(DragBackEffect)>(&Draggable::BackPosition));

    type.Event("OnTweenStartAction", &Draggable::onBackStart);
    type.Event("OnHoverColliderAction", &Draggable::onHover);
    type.Event("OnDropColliderAction", &Draggable::onDrop);
    type.Event("OnHoverColliderOutAction", &Draggable::onHoverOut);
}

void Draggable::SetCanDrag(bool canDrag) {
    canDrag_ = canDrag;
    // The flag is already down when the press ends, so code run from `EndPress` sees dragging as
    // disabled.
    if (!canDrag) EndPress();
}

// Goes through `MoveTo`, since `PoseOf` took the position with `PositionOf`. Rotation and scale
// are plain local values and are set directly.
void Draggable::SetDefaultPosition() {
    if (dragTarget) MoveTo(*dragTarget, home_.position);
}

void Draggable::SetDefaultRotation() {
    if (dragTarget) dragTarget->SetLocalEulerAngles(home_.rotation);
}

void Draggable::SetDefaultScale() {
    if (dragTarget) dragTarget->SetLocalScale(home_.scale);
}

void Draggable::Start() {
    // Fills in only what was left unset, so a trigger point or camera chosen beforehand stays.
    if (!triggerPos) triggerPos = dragTarget;
    if (!rayCastCamera) rayCastCamera = Camera::Main();
    if (dragTarget) home_ = origin_ = PoseOf(*dragTarget);
}

Draggable::Pose Draggable::PoseOf(const Transform& target) const {
    return {PositionOf(target), target.LocalEulerAngles(), target.LocalScale(), target.SiblingIndex()};
}

// The order matters: old tweens are stopped first so that they don't fight the new ones, and the
// pose is taken before the swell, tilt and lift, so that `LetGo` can return to it.
void Draggable::PickUp(Transform& target, float swellSeconds) {
    isDragging_ = canDrag_ = true;
    followShare_ = firstFollowShare;
    KillTweens(target);
    origin_ = PoseOf(target);

    // Both 0 and 1 mean no swelling. A factor of 1.2 on a scale of 2 swells to 2.4.
    if (dragChangeScale != 0 && dragChangeScale != 1) {
        scaleTween_ = TweenScale(target, origin_.scale * dragChangeScale, swellSeconds);
    }
    if (dragChangeRotate != 0) {
        rotationTween_ = TweenLocalRotate(target, origin_.rotation + Vector3(0, 0, dragChangeRotate), tiltSeconds);
    }
    target.SetPosition(target.Position() + Vector3(0, 0, dragOffsetZ));
}

// The share rises before it is used, so the first call covers 0.31 of the way, and after about
// seventy calls the target sits on the goal. It counts calls, not seconds.
void Draggable::Follow(Transform& target, const Vector3& goal) {
    if (followShare_ < 1) followShare_ += followShareGain;
    target.SetPosition(Lerp(target.Position(), goal, followShare_));
}

// Brings back scale and rotation only; the position and the lift stay as they are.
void Draggable::LetGo(Transform& target) {
    KillTweens(target);
    if (dragChangeScale != 0) scaleTween_ = TweenScale(target, origin_.scale, settleSeconds);
    if (dragChangeRotate != 0) rotationTween_ = TweenLocalRotate(target, origin_.rotation, settleSeconds);
}

// Undoes the lift of one `PickUp`, so it should run once for each, with `dragOffsetZ` unchanged in
// between.
void Draggable::Lower(Transform& target) const {
    target.SetPosition(target.Position() - Vector3(0, 0, dragOffsetZ));
}

// Keeps no memory of the last result: each call that finds nothing reports a hover-out, even if
// nothing was hovered before. Listeners on the event take the place of the message.
void Draggable::ReportHover(int layerMask, bool firstOnly) {
    if (!sendHoverEvent) return;
    if (const Colliders found = FindColliders(layerMask); !found.empty()) {
        Report(found, onHover, onHoverMethodName, firstOnly);
    } else if (onHoverOut.Count() > 0) {
        onHoverOut.Raise(*this);
    } else {
        SendMessage(GetGameObject(), onHoverOutMethodName);
    }
}

// Finding nothing is not reported here, unlike in `ReportHover`.
void Draggable::ReportDrop(int layerMask, bool firstOnly) {
    if (!sendHoverEvent) return;
    if (const Colliders found = FindColliders(layerMask); !found.empty()) {
        Report(found, onDrop, onDropMethodName, firstOnly);
    }
}

Draggable::Colliders Draggable::FindColliders(int layerMask) const {
    if (!triggerPos) return {};
    const Vector2 center(triggerPos->Position());
    const QueryFilter filter{layerMask, -raycastDepth, raycastDepth};
    switch (triggerType) {
        case TriggerType::Point:
            return OverlapPointAll(center, filter);
        case TriggerType::Circle:
            return OverlapCircleAll(center, triggerRadius, filter);
        case TriggerType::Range:
            // `triggerRange` holds half sizes: (0.5, 1) feels in a box 1 wide and 2 high, turned
            // with the trigger point.
            return OverlapBoxAll(center, triggerRange * 2.0f, triggerPos->EulerAngles().z, filter);
    }
    // Reached when a script has stored a number outside the enum.
    return {};
}

// With listeners, the event gets the whole list and no messages are sent, whatever `firstOnly`
// says. Otherwise the objects found get the dragged object, and this object then gets the list.
// `found` must not be empty, as `first(1)` needs an element; both callers check that.
void Draggable::Report(const Colliders& found, const Event<Draggable&, Colliders>& event, std::string method,
                       bool firstOnly) {
    if (event.Count() > 0) return event.Raise(*this, found);

    GameObject* const carried = dragTarget ? &dragTarget->GetGameObject() : nullptr;
    for (const Collider2D* collider : std::span(found).first(firstOnly ? 1 : found.size())) {
        // The trigger can touch a collider on this very object, which is skipped here because it
        // gets its own message below.
        if (&collider->GetGameObject() != &GetGameObject()) SendMessage(collider->GetGameObject(), method, carried);
    }
    SendMessage(GetGameObject(), method, found);
}

}  // namespace vantro
