// Follows the primary pointer over the 2D colliders of a whole layer, and tells of its presses, moves and clicks: an
// event's listeners, or while it has none the objects concerned, by a call of the event's name. It rests while a
// second finger is down.
#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/camera.h"
#include "engine/scene/game_object.h"

namespace vantro {

class SpriteLayerInputManager : public Component {
public:
    // One record serves a touch from its press to its release. Positions are in the world.
    struct TouchEvent {
        static void Describe(Description<TouchEvent>& type);

        Vector3 pressPosition;
        Vector3 position;
        Vector3 detal;  // The latest move.
        Ref<GameObject> pressObject;
        Ref<GameObject> pointerOnObject;
    };
    using Touch = std::shared_ptr<TouchEvent>;

    static void Describe(Description<SpriteLayerInputManager>& type);

    bool isCheckOnFenu = true;  // A press over the UI does not count.
    int layerMask = -1;
    Ref<Camera> raycastCamera;        // The main camera unless set.
    Ref<GameObject> messageReceiver;  // If set, it gets all calls by name.
    // A click takes less time than this, in seconds, and moves less far, in world units.
    float clickDelta = 0.5f;
    float clickMoveValid = 10000;
    float clickNoneMoveValid = 10000;

    Event<Touch> onClick;
    Event<Touch> onUp;
    Event<Touch> onDown;
    Event<Touch> onClickNone;
    Event<Touch> onMove;

protected:
    void Start() override;
    void Update() override;

private:
    void Press(const Vector3& point);
    void Move(const Vector3& point);
    void Release(const Vector3& point);

    GameObject* ObjectAt(const Vector3& point) const;
    void Tell(const Event<Touch>& event, std::string_view method, const Touch& touch) const;

    Touch touch_;  // Null between touches.
    double pressTime_ = 0;
};

}  // namespace vantro
