/*
 * Advances real and scaled time once a frame, and lets fixed steps catch up with the scaled one.
 */
#include "engine/base/clock.h"

#include <algorithm>

namespace vantro {
namespace {

constexpr float maximumTimeScale = 100;

}  // namespace

void Clock::BeginFrame(double interval) {
    const float scale = timeScale > 0 ? std::min(timeScale, maximumTimeScale) : 0;
    // At a scale of 2, half a second counts as 1/3 and adds 2/3 to `time_`, while `realtime_`
    // gains the full half.
    const double scaled = std::min<double>(interval, maximumDeltaTime) * scale;
    unscaledDeltaTime_ = static_cast<float>(interval);
    deltaTime_ = static_cast<float>(scaled);
    realtime_ += interval;
    time_ += scaled;
    ++frameCount_;
}

bool Clock::TakeFixedStep() {
    if (fixedTime_ + fixedDeltaTime > time_) return false;
    fixedTime_ += fixedDeltaTime;
    return true;
}

Clock::DateTime Clock::UtcNow() const {
    return startUtc + std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<double>(realtime_));
}

}  // namespace vantro
