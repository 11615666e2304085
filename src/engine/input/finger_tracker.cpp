/*
 * Replays the queued touch reports onto the list of fingers, once a frame. `BeginFrame` first
 * drops the fingers that went up in the last frame and resets the others, then applies each report
 * or puts it back in the queue for the next frame.
 */
#include "engine/input/finger_tracker.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/engine.h"
#include "engine/base/profile.h"

namespace vantro {
namespace {

using Action = TouchReport::Action;

constexpr double longestTap = 0.3;  // Seconds.
constexpr float widestTap = 0.05f;  // Of the screen's shorter side.

// Compares only the two ends of the touch, not its path. On a 1080 by 1920 screen the reach is 54
// pixels.
bool IsTap(const Finger& finger) {
    const Screen& screen = Service<Screen>();
    const float reach = widestTap * static_cast<float>(std::min(screen.width, screen.height));
    return Service<Clock>().Realtime() - finger.startTime <= longestTap &&
           glm::distance(finger.position, finger.startPosition) <= reach;
}

}  // namespace

void FingerTracker::BeginFrame(bool multiTouch) {
    std::erase_if(fingers_, [](const Finger& finger) { return finger.WentUp(); });
    for (Finger& finger : fingers_) {
        finger.phase = TouchPhase::Stationary;
        // Set once a frame, so `Delta` covers all of the frame's moves together.
        finger.lastPosition = finger.position;
    }
    // The queue is emptied first, so reports put off go back into it in their old order.
    for (const TouchReport& report : std::exchange(queue_, {})) {
        if (MustWait(report, multiTouch)) {
            queue_.push_back(report);
        } else {
            Apply(report, multiTouch);
        }
    }
}

Finger* FingerTracker::Find(int id) {
    const auto found = std::ranges::find(fingers_, id, &Finger::id);
    return found == fingers_.end() ? nullptr : &*found;
}

// While a frame begins, the queue holds the reports that have been put off so far.
bool FingerTracker::MustWait(const TouchReport& report, bool multiTouch) {
    // If down, move and up arrive together, the down is applied now, and the move and up in the
    // next frame.
    if (const Finger* finger = Find(report.id)) return finger->WentDown() || finger->WentUp();
    // With room for one finger only, the next must not be turned away by one that is already on its way out.
    return !multiTouch && !fingers_.empty() && (!queue_.empty() || fingers_.front().WentUp());
}

void FingerTracker::Apply(const TouchReport& report, bool multiTouch) {
    Finger* finger = Find(report.id);
    if (!finger) {
        // A finger that was turned away stays unknown, so its later moves and its release end here
        // too.
        if (report.action != Action::Down || !(multiTouch || fingers_.empty())) return;
        fingers_.push_back({.id = report.id,
                            .position = report.position,
                            .lastPosition = report.position,
                            .startPosition = report.position,
                            .startTime = Service<Clock>().Realtime(),
                            .pressure = report.pressure});
        return;
    }

    finger->position = report.position;
    finger->pressure = report.pressure;
    if (report.action == Action::Up) {
        finger->phase = TouchPhase::Ended;
        finger->tapped = IsTap(*finger);
    } else if (report.action == Action::Cancel) {
        finger->phase = TouchPhase::Canceled;
    } else {
        // Measured from the start of the frame, so a finger that moves away and back within it is
        // stationary.
        finger->phase = finger->position == finger->lastPosition ? TouchPhase::Stationary : TouchPhase::Moved;
    }
}

}  // namespace vantro
