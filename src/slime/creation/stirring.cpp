/*
 * Implements the stirring clock and the handling presets that the creation steps share. A step
 * notes the slime's Consistency with Of before it applies a runnier one, and later applies the
 * noted one to undo the change.
 */
#include "slime/creation/stirring.h"

#include "engine/base/clock.h"

namespace vantro {
namespace {

constexpr float runnyReach = 0.06f;
constexpr float paintableReach = 0.04f;
constexpr float splashSpeed = 0.2f;

}  // namespace

bool StirTimer::Tick() {
    if (!slime_.IsFingerActive()) return false;
    const float frameTime = Service<Clock>().DeltaTime();
    inPart_ += frameTime;
    total_ += frameTime;
    return true;
}

Consistency Consistency::Of(const SlimeTunables& slime) {
    return {slime.relativeMovementConstraint, slime.isFixedDuringSwipe, slime.physicsSpeed};
}

// Only raises the speed, never lowers it: 0.2 becomes 0.38, while 0.9 stays.
Consistency Consistency::Runny(float physicsSpeed) {
    return {runnyReach, false, std::max(physicsSpeed, slowestStirrable)};
}

Consistency Consistency::Paintable(float physicsSpeed) {
    return {paintableReach, false, Runny(physicsSpeed).physicsSpeed};
}

void Consistency::ApplyTo(SlimeTunables& slime) const {
    slime.relativeMovementConstraint = relativeMovementConstraint;
    slime.isFixedDuringSwipe = isFixedDuringSwipe;
    slime.physicsSpeed = physicsSpeed;
}

void Splash(SoftBody& body, int vertex) {
    // Adds to the speed that the vertex already has, so splashes in quick succession build up.
    if (vertex >= 0 && vertex < std::ssize(body.vecData)) body.vecData[vertex].velocity.z += splashSpeed;
}

}  // namespace vantro
