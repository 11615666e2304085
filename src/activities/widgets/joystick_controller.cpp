/*
 * Moves a handle with the finger and reports its place through start, move and end events.
 * OnPointerDown and OnDrag place the handle with Follow and then raise Coordinates; OnPointerUp
 * sets returning_ and leaves the way back to Update. The handle's anchored position is the only
 * record of where the stick is, so Coordinates keeps changing while it glides home.
 */
#include "activities/widgets/joystick_controller.h"

#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/ui/graphic/graphic.h"
#include "engine/ui/rect/screen_points.h"

namespace vantro {

void JoystickController::Describe(Description<JoystickController>& type) {
    using Self = JoystickController;
    type.Name("JoystickController").Base<UiBehaviour>().Native();
    type.Field("handle", &Self::handle);
    type.Field("autoReturnSpeed", &Self::autoReturnSpeed);
    type.Field("radius", &Self::radius);
    type.Field("pressedColor", &Self::pressedColor);
    type.Field("pressedScale", &Self::pressedScale);
}

Vector2 JoystickController::Coordinates() const {
    const Vector2 offset = handle ? handle->AnchoredPosition() : Vector2(0);
    // With a radius of 50, an offset of (30, 0) gives (0.6, 0). A radius of zero takes the other
    // branch and so never divides.
    return glm::length(offset) < radius ? offset / radius : Normalized(offset);
}

void JoystickController::OnPointerDown(PointerEventData& event) {
    if (!handle) return;
    // Otherwise Update would pull the handle away from a finger that rests.
    returning_ = false;
    Follow(event);
    ShowHandle(pressedColor, pressedScale);
    onStartJoystickMovement.Raise(*this, Coordinates());
}

void JoystickController::OnDrag(PointerEventData& event) {
    if (!handle) return;
    Follow(event);
    // Set before the event, so listeners already see IsDragging; a press without a drag leaves it
    // false.
    dragging_ = true;
    onJoystickMovement.Raise(*this, Coordinates());
}

void JoystickController::OnPointerUp(PointerEventData&) {
    if (handle) ShowHandle(Color::white, 1);
    returning_ = true;
    dragging_ = false;
    // The handle has not moved yet, so listeners can still read the last Coordinates.
    onEndJoystickMovement.Raise(*this);
}

void JoystickController::Start() {
    // Brings the handle to the middle from wherever the scene placed it.
    returning_ = true;
    GetRectTransform().SetPivot(Vector2(0.5f));
    if (handle) handle->SetParent(&GetTransform());
}

void JoystickController::Update() {
    if (!returning_ || !handle) return;
    const Vector2 offset = handle->AnchoredPosition();
    returning_ = glm::length(offset) > 0;
    // Never more than the whole way: in a long frame it would overshoot, further each time.
    const float share = Clamp01(autoReturnSpeed * Service<Clock>().DeltaTime());
    // At a speed of 30 and a frame of 1/60 s the share is 0.5, so an offset of 40 becomes 20, then
    // 10.
    handle->SetAnchoredPosition(returning_ ? offset * (1 - share) : Vector2(0));
}

void JoystickController::Follow(const PointerEventData& event) {
    const auto point = ScreenPointToWorldPoint(GetRectTransform(), event.position, event.pressEventCamera);
    if (point) handle->SetPosition(*point);
    const Vector2 offset = handle->AnchoredPosition();
    // Pulls the handle back to the rim: (60, 80) is 100 long and becomes (30, 40) for a radius of
    // 50.
    if (glm::length(offset) > radius) handle->SetAnchoredPosition(Normalized(offset) * radius);
}

void JoystickController::ShowHandle(Color color, float scale) {
    if (auto* graphic = handle->GetGameObject().GetComponent<Graphic>()) graphic->SetColor(color);
    handle->SetLocalScale({scale, scale, 0});
}

}  // namespace vantro
