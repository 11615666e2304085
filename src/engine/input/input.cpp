/*
 * Stores the device's reports as closures and runs them in order when a frame's input phase
 * begins. `BeginFrame` clears what lasts for one frame, runs the closures, advances the finger
 * tracker and then derives the primary pointer from its fingers. Touches queue in the tracker
 * instead, so they take effect after the other reports.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

namespace vantro {

void Input::Describe(Description<Input>& type) {
    type.Name("VantroEngine.Input");
    type.StaticField("multiTouchEnabled", []() -> bool& { return Service<Input>().multiTouchEnabled; });
    type.StaticProperty("touchCount", [] { return Service<Input>().Fingers().size(); });
    type.StaticProperty("pointerPosition", [] { return Service<Input>().PrimaryPointer().position; });
    type.StaticProperty("pointerHeld", [] { return Service<Input>().PrimaryPointer().held; });
    type.StaticProperty("pointerWentUp", [] { return Service<Input>().PrimaryPointer().wentUp; });
    type.StaticProperty("acceleration", [] { return Service<Input>().Acceleration(); });
}

Input::Input() {
    Service<Frame>().On(Phase::Input, [this] { BeginFrame(); });
}

void Input::ReportMouse(std::optional<Vector2> position) {
    reports_.emplace_back([this, position] {
        mouse_ = position;
        // This place stands only while no finger is followed; otherwise `FollowPrimaryPointer`
        // overwrites it later in the frame.
        if (position) pointer_.position = *position;
    });
}

void Input::ReportWheel(Vector2 notches) {
    // Adds up, so two reports of one notch in a frame give two.
    reports_.emplace_back([this, notches] { wheel_ += notches; });
}

void Input::ReportAcceleration(const Vector3& acceleration) {
    reports_.emplace_back([this, acceleration] { acceleration_ = acceleration; });
}

void Input::ReportKey(Key key, bool down) {
    reports_.emplace_back([this, key, down] {
        if (!down) {
            // `pressedKeys_` keeps the key, so a press and release in one frame is still seen.
            heldKeys_.erase(key);
        } else if (heldKeys_.insert(key).second) {
            // Reached only if the key was not yet held, so key repeat does not count as a new
            // press.
            pressedKeys_.insert(key);
        }
    });
}

// Splits the text at the editing characters: "ab\bc" becomes "ab", Backspace and "c".
void Input::ReportText(std::string_view text) {
    while (!text.empty()) {
        const size_t key = std::min(text.find_first_of("\b\n"), text.size());
        if (key > 0) {
            // Copies the piece, since the caller's text may be gone when the report runs.
            reports_.emplace_back([this, piece = std::string(text.substr(0, key))] { typed_.push_back({piece}); });
        }
        if (key == text.size()) return;
        ReportEditKey(text[key] == '\b' ? EditKey::Backspace : EditKey::Return);
        text.remove_prefix(key + 1);
    }
}

void Input::ReportEditKey(EditKey key, bool shift) {
    reports_.emplace_back([this, key, shift] { typed_.push_back({.key = key, .shift = shift}); });
}

void Input::ReportFocus(bool hasFocus) {
    reports_.emplace_back([this, hasFocus] {
        // Stores the new state and stops if it equals the old, so the scene hears of changes only.
        if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
        // Their release will go to another window.
        if (!hasFocus) heldKeys_.clear();
        Service<Scene>().NotifyFocus(hasFocus);
    });
}

void Input::ReportPause(bool paused) {
    reports_.emplace_back([this, paused] {
        if (std::exchange(paused_, paused) != paused) Service<Scene>().NotifyPause(paused);
    });
}

void Input::BeginFrame() {
    wheel_ = {};
    pressedKeys_.clear();
    typed_.clear();
    // The list is taken out first, so a report made while these run waits for the next frame.
    for (const auto& apply : std::exchange(reports_, {})) apply();

    tracker_.BeginFrame(multiTouchEnabled);
    FollowPrimaryPointer();
    for (Finger& finger : Fingers()) {
        // Asked only as the finger goes down, so a value set later is kept.
        if (finger.WentDown() && isOverUi) finger.startedOverUi = isOverUi(finger.position);
    }
}

void Input::FollowPrimaryPointer() {
    const Finger* finger = pointer_.held ? FindFinger(pointerId_) : nullptr;
    // The front finger is the oldest. If a second finger remains after the first has left, it is
    // no longer in its first frame and does not take over.
    if (!finger && !Fingers().empty() && Fingers().front().WentDown()) finger = &Fingers().front();
    if (!finger) {
        // Clears `wentUp` a frame after the release but keeps the place.
        pointer_ = {.position = pointer_.position};
        return;
    }
    pointerId_ = finger->id;
    pointer_ = {finger->position, finger->WentDown(), !finger->WentUp(), finger->WentUp()};
}

}  // namespace vantro
