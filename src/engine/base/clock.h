// Time as the frame sees it. It moves only when a frame begins, by the real interval in a window and by any interval
// in a test, so nothing above it can tell the two apart. All times are seconds.
#pragma once

#include <chrono>
#include <cstdint>

namespace vantro {

class Clock {
public:
    using DateTime = std::chrono::system_clock::time_point;

    static constexpr float fixedDeltaTime = 0.02f;
    // A longer frame counts as this long, so that a stall does not throw animations and physics forward.
    static constexpr float maximumDeltaTime = 1.0f / 3;

    float timeScale = 1;
    int targetFrameRate = -1;  // 0 or less: as fast as the display.
    int vSyncCount = 1;
    DateTime startUtc = std::chrono::system_clock::now();

    void BeginFrame(double interval);
    // True, once for each, while the physics steps lag behind `Time()`.
    bool TakeFixedStep();

    // Scaled time, which stands still at a `timeScale` of 0.
    double Time() const { return time_; }
    float DeltaTime() const { return deltaTime_; }

    double Realtime() const { return realtime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }

    int64_t FrameCount() const { return frameCount_; }
    DateTime UtcNow() const;

private:
    double time_ = 0;
    double fixedTime_ = 0;
    double realtime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    int64_t frameCount_ = 0;
};

}  // namespace vantro
