// An on-screen joystick. Its handle follows the finger within a circle, and eases back to the middle when let go.
#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/rect/ui_behaviour.h"

namespace vantro {

class JoystickController : public UiBehaviour, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    static void Describe(Description<JoystickController>& type);

    Ref<RectTransform> handle;   // It becomes a child when the joystick starts.
    float autoReturnSpeed = 30;  // The share of its way home that the handle covers, per second.
    float radius = 50;
    Color pressedColor = Color::white;
    float pressedScale = 1;

    Event<JoystickController&, Vector2> onStartJoystickMovement;
    Event<JoystickController&, Vector2> onJoystickMovement;
    Event<JoystickController&> onEndJoystickMovement;

    bool IsDragging() const { return dragging_; }
    // The handle's place in the unit disc.
    Vector2 Coordinates() const;
    float MoveValue() const { return glm::length(Coordinates()); }

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Follow(const PointerEventData& event);
    void ShowHandle(Color color, float scale);

    bool returning_ = false;
    bool dragging_ = false;
};

}  // namespace vantro
