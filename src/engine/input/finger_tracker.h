// Turns a device's stream of touch events into one state for each finger and frame.
//
// A finger shows one phase a frame, so whatever follows its going down or up within a frame waits for the next. A tap
// that is shorter than a frame is thus still seen as a down and then an up, each at its own place.
#pragma once

#include <span>
#include <vector>

#include "engine/input/finger.h"

namespace vantro {

struct TouchReport {
    enum class Action { Down, Move, Up, Cancel };

    int id = 0;
    Action action = Action::Down;
    Vector2 position;
    float pressure = Finger::maximumPressure;
};

class FingerTracker {
public:
    void Queue(const TouchReport& report) { queue_.push_back(report); }

    // Without `multiTouch`, a finger that comes while another is down is ignored for its whole life.
    void BeginFrame(bool multiTouch);

    // In the order in which they went down. One that went up is listed for that frame still.
    std::span<Finger> Fingers() { return fingers_; }
    Finger* Find(int id);

private:
    bool MustWait(const TouchReport& report, bool multiTouch);
    void Apply(const TouchReport& report, bool multiTouch);

    std::vector<Finger> fingers_;
    std::vector<TouchReport> queue_;
};

}  // namespace vantro
