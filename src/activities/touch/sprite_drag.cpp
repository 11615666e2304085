/*
 * Drags sprites by polling the primary pointer. `Update` turns its state into a press, a start,
 * carrying and a release, with `isDown_` and `isDragging_` holding the stage between frames. A
 * press counts when it falls on this object's collider and not on the UI; the drag starts in a
 * later frame in which the pointer is still held. While carried, the target's sprites sort by
 * another layer and order, and `spritesRaised_` pairs that change with its undoing at the release
 * or on the way back.
 */
#include "activities/touch/sprite_drag.h"

#include "core/util/input_util.h"
#include "engine/base/clock.h"
#include "engine/graphics/sprite_tweens.h"
#include "engine/input/input.h"
#include "engine/physics/queries_2d.h"
#include "engine/scene/tween/transform_tweens.h"

namespace vantro {
namespace {

constexpr float swellSeconds = 0.25f;
constexpr float secondsFromFadeToDestruction = 0.1f;

std::vector<SpriteRenderer*> SpritesOf(Transform& target) {
    return target.GetGameObject().GetComponentsInChildren<SpriteRenderer>();
}

// A shift rather than a fixed order keeps the sprites sorted among themselves: 1 and 2 shifted by
// 100 become 101 and 102.
void SortSprites(Transform& target, const std::string& layerName, double orderChange) {
    for (SpriteRenderer* sprite : SpritesOf(target)) {
        sprite->sortingLayerName = layerName;
        sprite->sortingOrder = TruncateToInt(sprite->sortingOrder + orderChange);
    }
}

}  // namespace

void SpriteDrag::DragValidCheck::Describe(Description<DragValidCheck>& type) {
    DescribeCallbackType(type, "SpriteDrag.DragValidCheck");
}

void SpriteDrag::Describe(Description<SpriteDrag>& type) {
    type.Name("SpriteDrag").Base<Draggable>();
    type.Field("dragTarget", &SpriteDrag::dragTarget);
    type.Field("dragRayCastMask", &SpriteDrag::dragRayCastMask);
    type.Field("dropRayCastMask", &SpriteDrag::dropRayCastMask);
    type.Field("dragCheckFenu", &SpriteDrag::dragCheckFenu);
    type.Field("dragIgnoreTop", &SpriteDrag::dragIgnoreTop);
    type.Field("dropIgnoreBottom", &SpriteDrag::dropIgnoreBottom);
    type.Field("dragSortLayerName", &SpriteDrag::dragSortLayerName);
    type.Field("dragChangeOrder", &SpriteDrag::dragChangeOrder);
    type.Field("mouseDownTime", &SpriteDrag::pressTime_).ReadOnly();
    type.Field("mousePressPosition", &SpriteDrag::pressPosition_).ReadOnly();

    type.Event("DragValidCheckEvent", &SpriteDrag::mayBegin);
    type.Event("OnPrevBeginDragAction", &SpriteDrag::onBeginning);
    type.Event("OnBeginDragAction", &SpriteDrag::onBegun);
    type.Event("OnDragAction", &SpriteDrag::onDragged);
    type.Event("OnPrevEndDragAction", &SpriteDrag::onEnding);
    type.Event("OnEndDragAction", &SpriteDrag::onEnded);
    type.Event("OnTweenBackAction", &SpriteDrag::onBackOver);
}

void SpriteDrag::Start() {
    if (!dragTarget) dragTarget = &GetTransform();
    Draggable::Start();
    const std::vector<SpriteRenderer*> sprites = SpritesOf(*dragTarget);
    restingLayerName_ = sprites.empty() ? SortingLayers::defaultName : sprites.front()->sortingLayerName;
    // With no layer of its own, a drag changes the order alone.
    if (dragSortLayerName.empty()) dragSortLayerName = restingLayerName_;
}

void SpriteDrag::Update() {
    Input& input = Service<Input>();
    // A second finger freezes the drag; it goes on or ends once at most one is left.
    if (input.Fingers().size() > 1) return;

    const Pointer& pointer = input.PrimaryPointer();
    if (pointer.wentDown) {
        Press(pointer.position);
    } else if (isDown_ && pointer.held) {
        // After a refusal `isDragging_` stays false, so `Carry` does nothing and the start is
        // tried again in the next frame.
        if (!isDragging_) Begin(pointer.position);
        Carry(pointer.position);
    } else if (isDown_) {
        // Also when the pointer went up unnoticed, beside a second finger.
        Release();
    }
}

void SpriteDrag::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && canDrag_ && isDragging_) Release();
}

void SpriteDrag::Press(Vector2 pointer) {
    if (isDown_ || InputUtil::IsOnUI() || (dragCheckFenu && InputUtil::CheckMouseOnUI()) || !IsUnder(pointer)) return;
    isDown_ = true;
    pressTime_ = Service<Clock>().Realtime();
    pressPosition_ = Vector3(pointer, 0);
}

void SpriteDrag::Begin(Vector2 pointer) {
    if (!dragTarget || !rayCastCamera) return;
    if (!mayBegin.Allows()) {
        canDrag_ = false;
        return;
    }
    onBeginning.Raise(*this);
    if (!isDown_ || !dragTarget) return;

    PickUp(*dragTarget, swellSeconds);
    RaiseSprites(*dragTarget);
    // Measured at the target's depth: with the target at x = 5 and the pointer at 3, it stays 2 to
    // the right.
    grabOffset_ = isDragOriginPoint ? Vector3(0) : dragTarget->Position() - AtDepthOf(*dragTarget, pointer);
    onBegun.Raise(*this);
}

void SpriteDrag::Carry(Vector2 pointer) {
    if (!isDragging_ || !dragTarget || !rayCastCamera) return;
    // Here `dragOffset` is in world units and counts only when the origin follows the pointer;
    // `FenuDrag` scales it and adds it in both cases.
    Follow(*dragTarget, AtDepthOf(*dragTarget, pointer) + (isDragOriginPoint ? Vector3(dragOffset, 0) : grabOffset_));
    ReportHover(dropRayCastMask, dropIgnoreBottom);
    onDragged.Raise(*this);
}

void SpriteDrag::Release() {
    isDown_ = false;
    // A press that did not become a drag ends in silence. Both flags fall before `onEnding`, so a
    // release from within a listener finds nothing to end.
    if (!std::exchange(isDragging_, false)) return;
    onEnding.Raise(*this);
    if (dragTarget) {
        LetGo(*dragTarget);
        if (releaseAutoBack) {
            // The sprites are still raised here; an effect that returns the target lowers them in
            // `JumpBack`, so that it flies in front.
            BackPosition();
        } else {
            Lower(*dragTarget);
            RestoreSprites(*dragTarget);
        }
    }
    ReportDrop(dropRayCastMask, dropIgnoreBottom);
    onEnded.Raise(*this);
}

bool SpriteDrag::IsUnder(Vector2 pointer) const {
    if (!rayCastCamera) return false;
    const Vector2 point(rayCastCamera->ScreenToWorldPoint(Vector3(pointer, 0)));
    for (const Collider2D* hit : OverlapPointAll(point, {dragRayCastMask})) {
        if (&hit->GetGameObject() == &GetGameObject()) return true;
        // With this set, an object that is not the first hit cannot be picked up, even if its
        // collider is under the pointer too.
        if (dragIgnoreTop) break;
    }
    return false;
}

Vector3 SpriteDrag::AtDepthOf(const Transform& target, Vector2 pointer) const {
    // The depth comes from the target itself, so that it keeps up with the pointer under a
    // perspective camera too. Callers check the camera first.
    return rayCastCamera->ScreenToWorldPoint(Vector3(pointer, rayCastCamera->WorldToScreenPoint(target.Position()).z));
}

void SpriteDrag::RaiseSprites(Transform& target) {
    spritesRaised_ = true;
    SortSprites(target, dragSortLayerName, dragChangeOrder);
}

// Once for each drag: a script may send back what the release has already put down.
void SpriteDrag::RestoreSprites(Transform& target) {
    if (std::exchange(spritesRaised_, false)) SortSprites(target, restingLayerName_, -1.0 * dragChangeOrder);
}

void SpriteDrag::JumpBack(Transform& target) {
    RestoreSprites(target);
    target.SetPosition(origin_.position);
}

Tween SpriteDrag::FlyBack(Transform& target) {
    // Keeps the carried depth: from z = -5 back to (1, 2, 0) it flies to (1, 2, -5), and `Arrive`
    // then sets the 0.
    return TweenMove(target, Vector3(Vector2(origin_.position), target.Position().z), backDuring);
}

void SpriteDrag::Arrive(Transform& target, DragBackEffect effect) {
    // It has flown in front of the others, and now sinks among them.
    if (effect == DragBackEffect::TweenPosition) JumpBack(target);
}

void SpriteDrag::FadeAway(Transform& target) {
    for (SpriteRenderer* sprite : SpritesOf(target)) TweenFade(*sprite, 0, backDuring);

    // A tween that changes nothing serves as the timer, because it goes on while the object is inactive.
    GameObject& object = target.GetGameObject();
    // With `backDuring` at 0.5 the object goes after 0.6 seconds, once the fades are over.
    Tween::Start(object, backDuring + secondsFromFadeToDestruction, [] { return [](float) {}; }).OnComplete([&object] {
        Destroy(&object);
    });
}

}  // namespace vantro
