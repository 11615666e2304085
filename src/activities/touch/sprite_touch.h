// Makes a button of the 2D collider on its object, as the main camera sees it.
#pragma once

#include <optional>
#include <span>

#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"

namespace vantro {

class SpriteTouch : public Component {
public:
    static void Describe(Description<SpriteTouch>& type);

    int layerMask = 0;               // It must have the collider's own layer; colliders on the others may cover it.
    bool checkOnFenu = true;         // A press over the UI does not count.
    bool supportMultiTouch = false;  // It follows the last finger that pressed it, and not the primary pointer.

    Event<> onClick;
    Event<> onDown;
    Event<> onUp;

protected:
    void Start() override;
    void Update() override;

private:
    void FollowFingers(std::span<const Finger> fingers);
    void FollowPointer(const Pointer& pointer);

    bool IsAt(Vector2 screenPoint) const;
    bool TakesPressAt(Vector2 screenPoint) const;
    void Press();
    void Release(Vector2 screenPoint) const;

    Ref<Collider2D> collider_;
    bool pointerIsDown_ = false;
    std::optional<int> finger_;
    double pressTime_ = 0;
};

}  // namespace vantro
