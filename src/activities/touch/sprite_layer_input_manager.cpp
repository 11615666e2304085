/*
 * Turns the primary pointer's state into down, move, up and click calls for the colliders in
 * layerMask. Update reads the pointer once a frame and drives Press, Move and Release, which share
 * one record: Press creates it, Move refreshes it and Release takes it out, so a touch is under
 * way exactly while touch_ is set. Tell hands that same record to whichever receivers apply.
 */
#include "activities/touch/sprite_layer_input_manager.h"

#include "core/util/input_util.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/physics/queries_2d.h"
#include "engine/scene/messages.h"

namespace vantro {

void SpriteLayerInputManager::TouchEvent::Describe(Description<TouchEvent>& type) {
    type.Name("SpriteLayerInputManager.TouchEvent").Constructor<>();
    type.Field("pressPosition", &TouchEvent::pressPosition);
    type.Field("position", &TouchEvent::position);
    type.Field("detal", &TouchEvent::detal);
    type.Field("pressObject", &TouchEvent::pressObject);
    type.Field("pointerOnObject", &TouchEvent::pointerOnObject);
}

void SpriteLayerInputManager::Describe(Description<SpriteLayerInputManager>& type) {
    using Self = SpriteLayerInputManager;
    type.Name("SpriteLayerInputManager").Base<Component>();
    type.Field("isCheckOnFenu", &Self::isCheckOnFenu);
    type.Field("layerMask", &Self::layerMask);
    type.Field("raycastCamera", &Self::raycastCamera);
    type.Field("messageReceiver", &Self::messageReceiver);
    type.Field("clickDelta", &Self::clickDelta);
    type.Field("clickMoveValid", &Self::clickMoveValid);
    type.Field("clickNoneMoveValid", &Self::clickNoneMoveValid);
    type.Event("OnClick", &Self::onClick);
    type.Event("OnUp", &Self::onUp);
    type.Event("OnDown", &Self::onDown);
    type.Event("OnClickNone", &Self::onClickNone);
    type.Event("OnMove", &Self::onMove);
}

void SpriteLayerInputManager::Start() {
    if (!raycastCamera) raycastCamera = Camera::Main();
}

void SpriteLayerInputManager::Update() {
    Input& input = Service<Input>();
    // Returning here leaves touch_ as it is, so the touch goes on, or ends, once no more than one
    // finger is left.
    if (input.Fingers().size() > 1 || !raycastCamera) return;

    const Pointer& pointer = input.PrimaryPointer();
    const Vector3 point = raycastCamera->ScreenToWorldPoint(Vector3(pointer.position, 0));
    if (pointer.wentDown) {
        if (isCheckOnFenu && InputUtil::CheckMouseOnUI()) return;
        // There is no return after this: if the pointer is held, Move follows in the same frame
        // with a zero detal.
        Press(point);
    }
    if (!touch_) return;
    if (pointer.held) {
        Move(point);
    } else {
        // Also when the pointer went up unnoticed, beside a second finger.
        Release(point);
    }
}

void SpriteLayerInputManager::Press(const Vector3& point) {
    pressTime_ = Service<Clock>().Realtime();
    touch_ = std::make_shared<TouchEvent>();
    touch_->pressPosition = touch_->position = point;
    touch_->pressObject = ObjectAt(point);
    // pointerOnObject is still null here, so a call by name reaches the pressed object alone.
    if (touch_->pressObject) Tell(onDown, "OnDown", touch_);
}

void SpriteLayerInputManager::Move(const Vector3& point) {
    // The exchange stores the new point and yields the last one: from x = 1 to x = 4, detal.x is
    // 3.
    touch_->detal = point - std::exchange(touch_->position, point);
    touch_->pointerOnObject = ObjectAt(point);
    Tell(onMove, "OnMove", touch_);
}

void SpriteLayerInputManager::Release(const Vector3& point) {
    // touch_ is emptied before the receivers are told; the local pointer keeps the record alive
    // for them.
    const Touch touch = std::exchange(touch_, nullptr);
    touch->position = point;
    const bool quick = static_cast<float>(Service<Clock>().Realtime() - pressTime_) < clickDelta;
    // The straight distance between press and release, not the length of the path.
    const float moved = glm::distance(touch->pressPosition, point);

    if (GameObject* object = ObjectAt(point)) {
        touch->pointerOnObject = object;
        // A click must end on the object it began on; an empty click must begin and end on none.
        if (quick && touch->pressObject == object && moved < clickMoveValid) Tell(onClick, "OnClick", touch);
    } else {
        if (quick && !touch->pressObject && moved < clickNoneMoveValid) Tell(onClickNone, "OnClickNone", touch);
        // Cleared only now, so OnClickNone still carries the object of the last move, while OnUp
        // carries none.
        touch->pointerOnObject = nullptr;
    }
    Tell(onUp, "OnUp", touch);
}

GameObject* SpriteLayerInputManager::ObjectAt(const Vector3& point) const {
    const Collider2D* collider = OverlapPoint(Vector2(point), {layerMask});
    return collider ? &collider->GetGameObject() : nullptr;
}

void SpriteLayerInputManager::Tell(const Event<Touch>& event, std::string_view method, const Touch& touch) const {
    // Listeners come before messageReceiver, and that before the objects. A touch pressed on A and
    // released over B sends OnUp to B and then to A; if both are the same object, it gets one
    // call.
    if (event.Count() > 0) {
        event.Raise(touch);
    } else if (messageReceiver) {
        SendMessage(*messageReceiver, method, touch);
    } else {
        GameObject* const under = touch->pointerOnObject;
        if (under) SendMessage(*under, method, touch);
        if (touch->pressObject && touch->pressObject != under) SendMessage(*touch->pressObject, method, touch);
    }
}

}  // namespace vantro
