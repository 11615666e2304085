// Between screen points and the planes of UI rectangles. `camera` is the canvas's event camera; it is null for an
// overlay canvas, whose world units are screen pixels.
#pragma once

#include <optional>

#include "engine/ui/rect/rect_transform.h"

namespace vantro {

class Camera;

// None when the plane is seen edge on or lies behind the camera.
std::optional<Vector3> ScreenPointToWorldPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);

Vector2 WorldToScreenPoint(const Vector3& world, const Camera* camera);

}  // namespace vantro
