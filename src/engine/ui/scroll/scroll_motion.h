// The arithmetic of scrolling: ends, the pull beyond them, and the way back.
#pragma once

#include "engine/base/math.h"

namespace vantro {

struct ScrollRange {
    Vector2 min;
    Vector2 max;

    Vector2 Clamp(Vector2 position) const { return glm::max(min, glm::min(position, max)); }
};

// How far content follows a pull beyond its end: ever less, and never by the view's size.
Vector2 StretchOf(Vector2 pull, Vector2 viewSize);
// The inverse, for content that is caught on its way back.
Vector2 PullOf(Vector2 stretch, Vector2 viewSize);

// Advances a critically damped spring towards an `overshoot` of 0; exact for any step.
void SpringBack(float& overshoot, float& velocity, float returnTime, float seconds);

}  // namespace vantro
