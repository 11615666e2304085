// One finger on the screen as this frame sees it: both the raw touch and the gesture that it has made so far. A mouse
// with its button held is a finger like any other. Positions are pixels from the bottom left.
#pragma once

#include "engine/base/math.h"

namespace vantro {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Finger {
    int id = 0;  // Never negative. The same from down to up, and free for another finger afterwards.
    TouchPhase phase = TouchPhase::Began;

    Vector2 position;
    Vector2 lastPosition;  // In the frame before; equal to `position` when it has just gone down.
    Vector2 startPosition;
    double startTime = 0;  // Real time.
    float pressure = 1;    // Up to `maximumPressure`, which is also what a device without a sensor reports.

    bool tapped = false;  // It went up in this frame, soon after it went down and near the same place.
    // Kept for the finger's life. Whoever wants the world to ignore a finger may set it.
    bool startedOverUi = false;

    static constexpr float maximumPressure = 1;

    Vector2 Delta() const { return position - lastPosition; }
    // Never both in one frame.
    bool WentDown() const { return phase == TouchPhase::Began; }
    bool WentUp() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace vantro
