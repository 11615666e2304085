// Lets the primary pointer drag a thing in the world by a 2D collider on this object. The drag begins in the first
// frame after the press in which the pointer is still held, and rests while a second finger is down.
#pragma once

#include "activities/touch/callback_types.h"
#include "activities/touch/draggable.h"

namespace vantro {

class SpriteDrag : public Draggable {
public:
    struct DragValidCheck {
        static void Describe(Description<DragValidCheck>& type);
    };

    SpriteDrag() : Draggable(0.5f) {}

    static void Describe(Description<SpriteDrag>& type);

    int dragRayCastMask = -1;
    int dropRayCastMask = -1;
    bool dragCheckFenu = true;     // A press over the UI does not count.
    bool dragIgnoreTop = true;     // Nor does one while another collider lies in front.
    bool dropIgnoreBottom = true;  // Only the nearest collider is called by name.

    // For the target's sprites while they are carried. The layer is their own unless set.
    std::string dragSortLayerName;
    int dragChangeOrder = 0;

    Veto<> mayBegin;  // Asked in every held frame until it allows.
    Event<Draggable&> onBeginning;
    Event<Draggable&> onBegun;
    Event<Draggable&> onDragged;
    Event<Draggable&> onEnding;
    Event<Draggable&> onEnded;

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    Vector3 PositionOf(const Transform& target) const override { return target.Position(); }
    void MoveTo(Transform& target, const Vector3& position) const override { target.SetPosition(position); }
    void JumpBack(Transform& target) override;
    Tween FlyBack(Transform& target) override;
    void Arrive(Transform& target, DragBackEffect effect) override;
    void FadeAway(Transform& target) override;

private:
    void Press(Vector2 pointer);
    void Begin(Vector2 pointer);
    void Carry(Vector2 pointer);
    void Release();

    bool IsUnder(Vector2 pointer) const;
    Vector3 AtDepthOf(const Transform& target, Vector2 pointer) const;
    void RaiseSprites(Transform& target);
    void RestoreSprites(Transform& target);

    Vector3 pressPosition_;
    double pressTime_ = 0;
    Vector3 grabOffset_;
    std::string restingLayerName_;
    bool spritesRaised_ = false;
};

}  // namespace vantro
