// What the player is doing in this frame. A window or a test reports events at any time; they take effect together at
// the start of the next frame, so that everything in one frame sees the same state.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/finger_tracker.h"
#include "engine/reflect/object.h"

namespace vantro {

enum class Key { LeftShift, Escape, LeftControl };

// The keys that edit a line of text.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return };

// One piece of a frame's typing: text, or else a key.
struct Keystroke {
    std::string text;  // UTF-8.
    std::optional<EditKey> key;
    bool shift = false;  // Held with the key: an arrow, Home or End then takes the selection along.
};

// For code that follows one finger only: the one that came down while there was no other.
struct Pointer {
    Vector2 position;  // With no such finger: where the mouse is, or where the last one left.
    bool wentDown = false;
    bool held = false;  // From the frame of going down, and no longer in that of going up.
    bool wentUp = false;
};

class Input {
public:
    Input();

    static void Describe(Description<Input>& type);

    bool multiTouchEnabled = true;
    // Installed by the UI. It is asked once for each finger, where it goes down.
    std::function<bool(Vector2 screenPosition)> isOverUi;

    // In the order in which they went down; one that went up is listed for that frame still. Good for this frame.
    std::span<Finger> Fingers() { return tracker_.Fingers(); }
    Finger* FindFinger(int id) { return tracker_.Find(id); }
    const Pointer& PrimaryPointer() const { return pointer_; }

    // Where the mouse is, pressed or not; none while it is outside the window, or where there is no mouse.
    const std::optional<Vector2>& MousePosition() const { return mouse_; }
    // Notches turned in this frame; y is positive away from the player.
    Vector2 Wheel() const { return wheel_; }
    // In g, along the screen's axes.
    Vector3 Acceleration() const { return acceleration_; }

    // A key that was pressed and released within one frame counts as held for that frame.
    bool IsKeyHeld(Key key) const { return heldKeys_.contains(key) || pressedKeys_.contains(key); }
    // This frame's typing, in order.
    const std::vector<Keystroke>& Typing() const { return typed_; }

    // The device's side.
    void ReportTouch(const TouchReport& report) { tracker_.Queue(report); }
    void ReportMouse(std::optional<Vector2> position);
    void ReportWheel(Vector2 notches);
    void ReportAcceleration(const Vector3& acceleration);
    void ReportKey(Key key, bool down);
    // As the platform's text input gives it. A "\b" or "\n" in it, as some keyboards send, is Backspace or Return.
    void ReportText(std::string_view text);
    void ReportEditKey(EditKey key, bool shift = false);
    // These two reach the scene's components when they change.
    void ReportFocus(bool hasFocus);
    void ReportPause(bool paused);

private:
    void BeginFrame();
    void FollowPrimaryPointer();

    FingerTracker tracker_;
    std::vector<std::function<void()>> reports_;

    Pointer pointer_;
    int pointerId_ = 0;
    std::optional<Vector2> mouse_;
    Vector2 wheel_;
    Vector3 acceleration_;
    std::set<Key> heldKeys_;
    std::set<Key> pressedKeys_;
    std::vector<Keystroke> typed_;
    bool hasFocus_ = true;
    bool paused_ = false;
};

}  // namespace vantro
