// When each frame is due. A swap of buffers does not always wait for the display, so frames keep their own time.
#pragma once

#include <algorithm>
#include <chrono>

namespace vantro {

class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    // Counts from when the last frame was due, so that oversleeping does not add up; but time lost in a stall is not
    // made up for with a burst of frames.
    Time NextFrame(Time now, int framesPerSecond) {
        due_ = std::max(now, due_ + Time::duration(std::chrono::seconds(1)) / framesPerSecond);
        return due_;
    }

private:
    Time due_;
};

}  // namespace vantro
