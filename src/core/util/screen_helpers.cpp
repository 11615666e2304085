/*
 * Converts between pixels, inches, viewport shares and world positions by asking a camera, and
 * tests where a world point falls on the screen. Nothing is kept between calls: the camera and the
 * screen's density are looked up each time.
 */
#include "core/util/screen_helpers.h"

#include "engine/base/profile.h"
#include "engine/graphics/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/rect/rect_transform.h"

namespace vantro {

Vector3 ScreenDeltaToWorld(Vector2 delta, const Camera* camera) {
    if (!camera) camera = Camera::Main();
    if (!camera) return {};
    if (!camera->orthographic) throw Error("Non orthographic camera not supported: {}", camera->Name());
    // Two points one pixel apart on both axes give the world units per pixel, as the camera's
    // position cancels out. If 1000 pixels show 10 units, the scale is 0.01 and a move of 50
    // pixels becomes 0.5.
    const Vector2 scale = camera->ScreenToWorldPoint({1, 1, 1}) - camera->ScreenToWorldPoint({0, 0, 0});
    return {delta * scale, 0};
}

void PositionRectTransform(RectTransform& rect, const Vector3& worldPosition, const Camera* camera) {
    if (!camera) return;
    const Vector2 center = camera->rect.Center();
    const Vector2 anchor =
        (Vector2(camera->WorldToViewportPoint(worldPosition)) - center) * camera->rect.Size() + center;
    // With both anchors on one point the rectangle does not stretch with its parent.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
}

float InchesToScreenPoints(float inches) {
    constexpr float lowestCredibleDpi = 25;
    constexpr float highestCredibleDpi = 1000;
    constexpr float fallbackDpi = 10;
    // A density outside the range, such as 0, is replaced: 2 inches are 320 points at 160 dpi, but
    // 20 at a reported 0.
    const float dpi = Service<Screen>().dpi;
    return inches * (dpi >= lowestCredibleDpi && dpi <= highestCredibleDpi ? dpi : fallbackDpi);
}

bool IsWorldVectorInScreen(const Vector3& world) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vector3 point = camera->WorldToViewportPoint(world);
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

bool IsWorldVectorOverGUI(const Vector3& world) {
    const EventSystem* events = FindService<EventSystem>();
    const Camera* camera = Camera::Main();
    return events && camera && !events->RaycastAll(camera->WorldToScreenPoint(world)).empty();
}

}  // namespace vantro
