// Easing curves, and smoothing that does not depend on the frame rate.
#pragma once

namespace vantro {

// An S-curve through (0, 0) and (1, 1), steepest at `center`.
float EaseSigmoid(float t, float steepness, float center);
float EasePower(float t, float power);

// The frame rate that the rates given to `LerpTimeFactor` are tuned for; 60 until someone assigns to it.
float& ReferenceFps();

// The factor for which one lerp over `deltaTime` equals a lerp by `changeRate` in every reference frame. -1 stands for
// `ReferenceFps()` and for the length of this frame.
float LerpTimeFactor(float changeRate, float refFps = -1, float deltaTime = -1);

}  // namespace vantro
