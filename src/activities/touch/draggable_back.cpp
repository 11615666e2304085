// The back effects of `Draggable`.
#include "activities/touch/draggable.h"
#include "engine/scene/tween/transform_tweens.h"

namespace vantro {

// `Keep` returns before `onBackStart`, so its listeners hear nothing. The effect is read after the
// event, so a listener that sets `backEffect` still decides which one runs.
void Draggable::BackPosition() {
    if (backEffect == DragBackEffect::Keep || !dragTarget) return;
    onBackStart.Raise(*this);
    if (dragTarget) RunBackEffect(*dragTarget, backEffect);
}

// Lends `effect` to `backEffect` for the length of this call; the guard puts the setting back even
// after an exception. A tween started here outlives the call, but carries its own copy of the
// effect to `Arrive`.
void Draggable::BackPosition(DragBackEffect effect) {
    const ScopeGuard restore([this, setting = std::exchange(backEffect, effect)] { backEffect = setting; });
    BackPosition();
}

void Draggable::RunBackEffect(Transform& target, DragBackEffect effect) {
    switch (effect) {
        case DragBackEffect::None:
        case DragBackEffect::Immediately:
            StopLookTweens();
            JumpBack(target);
            // Follows `JumpBack`, which in `FenuDrag` changes the parent: these values are local
            // and belong to the old one.
            target.SetLocalEulerAngles(origin_.rotation);
            target.SetLocalScale(origin_.scale);
            Arrive(target, DragBackEffect::Immediately);
            break;
        case DragBackEffect::TweenPosition:
            StopLookTweens();
            Suspend();
            TweenLocalRotate(target, origin_.rotation, backDuring).SetEase(tweenEase);
            TweenScale(target, origin_.scale, backDuring).SetEase(tweenEase);
            ArriveAfter(FlyBack(target), effect);
            KeepOnTop(target);
            break;
        case DragBackEffect::TweenScale:
            StopLookTweens();
            Suspend();
            JumpBack(target);
            target.SetLocalEulerAngles(origin_.rotation);
            target.SetLocalScale(Vector3(0));
            ArriveAfter(TweenScale(target, origin_.scale, backDuring), effect);
            KeepOnTop(target);
            break;
        case DragBackEffect::ScaleDestroy:
            // Two tweens would contend for the scale. The rotation tween may run on, as nothing
            // here turns the target.
            scaleTween_.Kill();
            Suspend();
            DestroyAfter(TweenScale(target, Vector3(0), backDuring), target);
            break;
        case DragBackEffect::FadeOutDestroy:
            Suspend();
            FadeAway(target);
            break;
        case DragBackEffect::Destroy:
            Destroy(&target.GetGameObject());
            break;
        case DragBackEffect::Keep:
            break;
    }
}

// They would otherwise outlast a short effect, and have the last word.
void Draggable::StopLookTweens() const {
    scaleTween_.Kill();
    rotationTween_.Kill();
}

// Keeps a new drag from starting while the target is on its way; `ArriveAfter` undoes both steps.
void Draggable::Suspend() {
    SetEnabled(false);
    canDrag_ = false;
}

// `onBackOver` comes last, so its listeners find the component enabled and the target in place.
void Draggable::ArriveAfter(const Tween& tween, DragBackEffect effect) {
    tween.SetEase(tweenEase).OnComplete([self = Ref(this), target = dragTarget, effect] {
        if (!self) return;
        self->SetEnabled(true);
        self->canDrag_ = true;
        self->Arrive(*target, effect);
        self->onBackOver.Raise(*self);
    });
}

void Draggable::DestroyAfter(const Tween& tween, Transform& target) {
    tween.SetEase(tweenEase).OnComplete([self = Ref(this), object = Ref(&target.GetGameObject())] {
        // Before the check, so the target goes even if the component is already gone.
        Destroy(object);
        if (self) self->onBackOver.Raise(*self);
    });
}

}  // namespace vantro
