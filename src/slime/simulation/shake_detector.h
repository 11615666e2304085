// Tells a shake from a tilt: gravity and slow movements are filtered out of the accelerometer's readings, and what is
// left must be large.
#pragma once

#include "engine/base/math.h"

namespace vantro {

class ShakeDetector {
public:
    explicit ShakeDetector(const Vector3& firstReading = {}) : steady_(firstReading) {}

    // Takes one reading for each step, in units of gravity.
    bool IsShake(const Vector3& reading) {
        steady_ = Lerp(steady_, reading, filterFactor);
        const Vector3 jolt = reading - steady_;
        return glm::dot(jolt, jolt) >= threshold * threshold;
    }

private:
    static constexpr float filterFactor = 1.0f / 60;  // About a second's worth of readings make up the steady part.
    static constexpr float threshold = 2;

    Vector3 steady_;
};

}  // namespace vantro
