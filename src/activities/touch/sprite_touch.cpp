/*
 * Watches for presses that land on this object's collider and raises onDown, then onUp, with
 * onClick just before onUp if the hold was short and ended on the collider. Each frame Update
 * follows either the fingers or the primary pointer, and finger_ or pointerIsDown_ remembers the
 * press, so that a release which began elsewhere is not reported. Both routes meet in Press and
 * Release, which share pressTime_.
 */
#include "activities/touch/sprite_touch.h"

#include <algorithm>

#include "core/util/input_util.h"
#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/physics/queries_2d.h"

namespace vantro {
namespace {

constexpr float longestClickSeconds = 0.5f;

}  // namespace

void SpriteTouch::Describe(Description<SpriteTouch>& type) {
    type.Name("SpriteTouch").Base<Component>();
    type.Field("layerMask", &SpriteTouch::layerMask);
    type.Field("checkOnFenu", &SpriteTouch::checkOnFenu);
    type.Field("supportMultiTouch", &SpriteTouch::supportMultiTouch);
    type.Event("onClick", &SpriteTouch::onClick);
    type.Event("onDown", &SpriteTouch::onDown);
    type.Event("onUp", &SpriteTouch::onUp);
}

void SpriteTouch::Start() {
    collider_ = GetGameObject().GetComponent<Collider2D>();
}

void SpriteTouch::Update() {
    if (!collider_ || !collider_->IsEnabled()) return;
    Input& input = Service<Input>();
    // With no finger down and none remembered, the primary pointer serves even when
    // supportMultiTouch is set.
    if (supportMultiTouch && (finger_ || !input.Fingers().empty())) {
        FollowFingers(input.Fingers());
    } else {
        FollowPointer(input.PrimaryPointer());
    }
}

void SpriteTouch::FollowFingers(std::span<const Finger> fingers) {
    const auto presses = [this](const Finger& finger) { return finger.WentDown() && TakesPressAt(finger.position); };
    if (const auto pressing = std::ranges::find_if(fingers, presses); pressing != fingers.end()) {
        // A new press replaces a finger that is still down, whose own release then raises nothing.
        finger_ = pressing->id;
        Press();
    }
    for (const Finger& finger : fingers) {
        // Once finger_ is reset no id equals it, so the remaining fingers are skipped.
        if (finger.id != finger_ || !finger.WentUp()) continue;
        finger_.reset();
        Release(finger.position);
    }
}

void SpriteTouch::FollowPointer(const Pointer& pointer) {
    if (pointer.wentDown && TakesPressAt(pointer.position)) {
        pointerIsDown_ = true;
        Press();
    }
    if (pointer.wentUp && std::exchange(pointerIsDown_, false)) Release(pointer.position);
}

bool SpriteTouch::IsAt(Vector2 screenPoint) const {
    const Camera* camera = Camera::Main();
    if (!camera || !collider_) return false;
    // The query yields one collider, so another one returned for the same point blocks this
    // button.
    return OverlapPoint(Vector2(camera->ScreenToWorldPoint(Vector3(screenPoint, 0))), {layerMask}) == collider_;
}

bool SpriteTouch::TakesPressAt(Vector2 screenPoint) const {
    return !(checkOnFenu && InputUtil::CheckMouseOnUI()) && IsAt(screenPoint);
}

void SpriteTouch::Press() {
    pressTime_ = Service<Clock>().Realtime();
    onDown.Raise();
}

void SpriteTouch::Release(Vector2 screenPoint) const {
    const auto heldSeconds = static_cast<float>(Service<Clock>().Realtime() - pressTime_);
    if (heldSeconds < longestClickSeconds && IsAt(screenPoint)) onClick.Raise();
    onUp.Raise();
}

}  // namespace vantro
