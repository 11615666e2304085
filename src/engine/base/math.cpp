/*
 * Converts numbers to `int` without undefined casts, and rotations between Euler angles,
 * quaternions and matrices. GLM's matrices are indexed by column first, then row.
 */
#include "engine/base/math.h"

#include <climits>

namespace vantro {

int TruncateToInt(double value) {
    // NaN is tested first because a clamp would let it through. The clamp runs in `double`, which
    // holds both limits exactly.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

Quaternion FromEuler(const Vector3& degrees) {
    const Vector3 angles = glm::radians(degrees);
    // The rightmost factor acts first, hence z, x, y. `ToEuler` relies on this order.
    return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine slightly past 1, where `asin` would give NaN.
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    // Looking straight up or down, y and z turn about the same axis; y then takes all of the turn.
    const bool locked = std::abs(sinX) > 0.9999999;
    // `asin` gives x only from -90 to 90 degrees, so other angles for the same rotation may come
    // back: (100, 0, 0) reads as (80, 180, 180).
    const glm::dvec3 radians(std::asin(sinX), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                             locked ? 0 : std::atan2(m[0][1], m[1][1]));
    Vector3 degrees(glm::degrees(radians));
    for (int axis = 0; axis < 3; ++axis) {
        constexpr float roundingNoise = 1e-4f;  // Must not turn 0 into 359.9999.
        degrees[axis] = degrees[axis] < -roundingNoise ? degrees[axis] + 360 : std::max(degrees[axis], 0.0f);
    }
    return degrees;
}

Matrix4 Trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns stretches along the object's own axes, before the rotation. The position
    // is set afterwards and stays unscaled.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vector4(position, 1);
    return matrix;
}

}  // namespace vantro
