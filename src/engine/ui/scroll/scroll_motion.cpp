/*
 * Turns a pull beyond the end into a damped stretch and back, and returns the content by a spring
 * solved in closed form.
 */
#include "engine/ui/scroll/scroll_motion.h"

#include <cmath>

namespace vantro {
namespace {

constexpr float give = 0.55f;  // The share of a small pull that the content follows.
constexpr float restDistance = 0.1f;
constexpr float restSpeed = 5;
constexpr float shortestReturnTime = 0.001f;

}  // namespace

Vector2 StretchOf(Vector2 pull, Vector2 viewSize) {
    // A pull of 100 in a view of 500 gives 55 / 1.11, about 49.5.
    return pull * give / (1.0f + glm::abs(pull) * give / glm::max(viewSize, 1.0f));
}

Vector2 PullOf(Vector2 stretch, Vector2 viewSize) {
    constexpr float leastSlack = 0.01f;
    // The slack keeps the divisor above 0 for a stretch as large as the view.
    return stretch / give / glm::max(1.0f - glm::abs(stretch) / glm::max(viewSize, 1.0f), leastSlack);
}

void SpringBack(float& overshoot, float& velocity, float returnTime, float seconds) {
    const float rate = 2 / std::fmax(returnTime, shortestReturnTime);
    const float decay = std::exp(-rate * seconds);
    const float drift = (velocity + rate * overshoot) * seconds;
    overshoot = (overshoot + drift) * decay;
    velocity = (velocity - rate * drift) * decay;

    const bool moving = std::abs(overshoot) > restDistance || std::abs(velocity) > restSpeed;
    // The decay alone only nears 0, so a small rest is cut off to let the motion end.
    if (!moving) overshoot = velocity = 0;
}

}  // namespace vantro
