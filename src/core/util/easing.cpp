/*
 * Turns progress from 0 to 1 into S-shaped curves, and per-frame lerp rates into factors for any
 * frame length.
 */
#include "core/util/easing.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/engine.h"

namespace vantro {
namespace {

struct Smoothing {
    float referenceFps = 60;
};

}  // namespace

float EaseSigmoid(float t, float steepness, float center) {
    const auto logistic = [&](double x) { return 1 / (1 + std::exp(-steepness * (x - center))); };
    // Shifting and scaling by the curve's own ends makes 0 and 1 exact. A `steepness` of 0 leaves
    // 0 / 0.
    return static_cast<float>((logistic(t) - logistic(0)) / (logistic(1) - logistic(0)));
}

float EasePower(float t, float power) {
    const float rising = std::pow(t, power);
    // At t = 0.25 and power 2 this is 0.0625 / (0.0625 + 0.5625) = 0.1.
    return rising / (rising + std::pow(1 - t, power));
}

float& ReferenceFps() {
    return Service<Smoothing>().referenceFps;
}

float LerpTimeFactor(float changeRate, float refFps, float deltaTime) {
    if (changeRate == 0 || changeRate == 1) return changeRate;
    if (refFps == -1) refFps = ReferenceFps();
    if (deltaTime == -1) deltaTime = Service<Clock>().DeltaTime();
    // What remains shrinks by the same share each reference frame: a rate of 0.5 at 60 fps over
    // 1/30 s gives 1 - 0.5^2 = 0.75.
    return 1 - std::pow(1 - changeRate, refFps * deltaTime);
}

}  // namespace vantro
