// Rectangles made from other rectangles.
#pragma once

#include <limits>

#include "engine/base/geometry.h"

namespace vantro {

class Transform;

constexpr float sameAsScaleX = std::numeric_limits<float>::quiet_NaN();

// About its centre.
Rect ScaleRect(const Rect& rect, float scaleX, float scaleY = sameAsScaleX);
// The corners may come in any order.
Rect MinMaxRect(float minX, float minY, float maxX, float maxY);
// The rectangle between the places of its min and max corners in the world.
Rect TransformRect(const Transform& transform, const Rect& rect);
Rect Union(const Rect& a, const Rect& b);

}  // namespace vantro
