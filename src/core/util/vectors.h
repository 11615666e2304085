// Small sums on vectors, angles and positions.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace vantro {

class Transform;

// A component that is left out keeps its value.
using Coordinate = std::optional<float>;

Vector3 SetV3xyz(const Vector3& vector, Coordinate x = {}, Coordinate y = {}, Coordinate z = {});
Vector2 SetV2xy(Vector2 vector, Coordinate x = {}, Coordinate y = {});
void SetLocalPosVals(Transform& transform, Coordinate x = {}, Coordinate y = {}, Coordinate z = {});
void SetWorldPosVals(Transform& transform, Coordinate x = {}, Coordinate y = {}, Coordinate z = {});

// The point nearest to `vector` within `radius` of `center`.
Vector3 V3RadialClamp(const Vector3& vector, const Vector3& center, float radius);

// Whether the two have opposite signs, and `b` is at least `threshold` away from zero.
bool IsDiffSign(float a, float b, float threshold);
// In radians; 0 where x and y are both too small beside `magnitude` to give a direction.
float SafeAtan2(float y, float x, float magnitude);
// Degrees clockwise from the +y axis, from 0 up to but not including 360.
float Angle(float x, float y);

}  // namespace vantro
