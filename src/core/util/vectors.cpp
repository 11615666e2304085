/*
 * Replaces single coordinates of vectors and positions, and does small sums on distances, signs
 * and angles. The position setters read the whole position, swap the given coordinates through
 * `SetV3xyz` and write it back.
 */
#include "core/util/vectors.h"

#include "engine/scene/transform.h"

namespace vantro {

Vector3 SetV3xyz(const Vector3& vector, Coordinate x, Coordinate y, Coordinate z) {
    // A coordinate given as 0 is still given: (1, 2, 3) with y = 0 becomes (1, 0, 3).
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

Vector2 SetV2xy(Vector2 vector, Coordinate x, Coordinate y) {
    return {x.value_or(vector.x), y.value_or(vector.y)};
}

void SetLocalPosVals(Transform& transform, Coordinate x, Coordinate y, Coordinate z) {
    transform.SetLocalPosition(SetV3xyz(transform.LocalPosition(), x, y, z));
}

void SetWorldPosVals(Transform& transform, Coordinate x, Coordinate y, Coordinate z) {
    transform.SetPosition(SetV3xyz(transform.Position(), x, y, z));
}

Vector3 V3RadialClamp(const Vector3& vector, const Vector3& center, float radius) {
    const float distance = glm::distance(vector, center);
    // At distance 10 and radius 5 the offset is halved. The test against 0 keeps a negative radius
    // from dividing by zero at the center itself.
    return distance > radius && distance > 0 ? center + (vector - center) * (radius / distance) : vector;
}

bool IsDiffSign(float a, float b, float threshold) {
    return std::abs(b) >= threshold && ((a > 0 && b < 0) || (a < 0 && b > 0));
}

float SafeAtan2(float y, float x, float magnitude) {
    constexpr float negligibleRatio = 50;
    const bool negligible = magnitude > negligibleRatio * std::max(std::abs(x), std::abs(y));
    return negligible ? 0 : std::atan2(y, x);
}

// `atan2` takes x first here, which turns its zero to the +y axis: (1, 0) gives 90, and (-1, 0)
// gives -90, then 270.
float Angle(float x, float y) {
    const float degrees = glm::degrees(std::atan2(x, y));
    // The remainder is for a tiny negative angle, which rounds to a whole turn.
    return degrees < 0 ? std::fmod(degrees + 360, 360.0f) : degrees;
}

}  // namespace vantro
