// The tweens of a transform. It is the target of them all, so `KillTweens(transform)` ends them together.
#pragma once

#include "engine/scene/transform.h"
#include "engine/scene/tween/tween.h"

namespace vantro {

Tween TweenMove(Transform& transform, const Vector3& worldPosition, float seconds);
Tween TweenLocalMove(Transform& transform, const Vector3& localPosition, float seconds);
Tween TweenScale(Transform& transform, const Vector3& localScale, float seconds);
// Each angle takes the shorter way round.
Tween TweenLocalRotate(Transform& transform, const Vector3& degrees, float seconds);

}  // namespace vantro
