// Between the world and the screen.
#pragma once

#include "engine/base/math.h"

namespace vantro {

class Camera;
class RectTransform;

// How far a move of so many pixels goes in the world of an orthographic camera; any other raises an `Error`. Null
// stands for the main camera, and without one the result is zero.
Vector3 ScreenDeltaToWorld(Vector2 delta, const Camera* camera = nullptr);

// Anchors a UI rectangle at a world point's viewport position, scaled about the centre of the camera's rectangle by its
// size: where the point is shown, if that rectangle is centred on the screen. Nothing without a camera.
void PositionRectTransform(RectTransform& rect, const Vector3& worldPosition, const Camera* camera);

float InchesToScreenPoints(float inches);

// Through the main camera; false without one.
bool IsWorldVectorInScreen(const Vector3& world);
bool IsWorldVectorOverGUI(const Vector3& world);

}  // namespace vantro
