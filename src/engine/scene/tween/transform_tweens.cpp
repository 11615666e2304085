/*
 * Builds each transform tween from TweenTo with a getter and a setter of the same space, so that
 * start and end can be compared.
 */
#include "engine/scene/tween/transform_tweens.h"

#include <cmath>

namespace vantro {

Tween TweenMove(Transform& transform, const Vector3& worldPosition, float seconds) {
    return TweenTo(transform, &Transform::Position, &Transform::SetPosition, worldPosition, seconds);
}

Tween TweenLocalMove(Transform& transform, const Vector3& localPosition, float seconds) {
    return TweenTo(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, localPosition, seconds);
}

Tween TweenScale(Transform& transform, const Vector3& localScale, float seconds) {
    return TweenTo(transform, &Transform::LocalScale, &Transform::SetLocalScale, localScale, seconds);
}

Tween TweenLocalRotate(Transform& transform, const Vector3& degrees, float seconds) {
    // Chooses the start rather than the end, so the tween finishes on exactly the given degrees.
    // From 350 to 10, remainder(340, 360) is -20, so the start becomes -10 and the turn covers 20
    // degrees, not 340.
    const auto anglesNearestToEnd = [degrees](const Transform& turned) {
        Vector3 angles = turned.LocalEulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            angles[axis] = degrees[axis] + std::remainder(angles[axis] - degrees[axis], 360.0f);
        }
        return angles;
    };
    return TweenTo(transform, anglesNearestToEnd, &Transform::SetLocalEulerAngles, degrees, seconds);
}

}  // namespace vantro
