// A player with a seed, no plan and no manners. It is curious enough to get everywhere: it prefers the controls that it
// has tapped least, and often stirs for as long as it is asked to.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "controls.h"
#include "engine/base/random.h"
#include "watched_app.h"

namespace vantro {

class Monkey {
public:
    Monkey(WatchedApp& app, uint32_t seed) : app_(app), random_(seed) {}

    // One gesture or mishap.
    void Act();
    // Raises an `Error` if the screens' own buttons do not lead there.
    void GoHome();

    // What it did last, for the report of a failure.
    std::string Trail() const;

private:
    void TapControl();
    void TapSeveralControls();
    void HammerControl();
    void TapAnywhere();
    void Swipe();
    void RestOrLiftFinger();
    void Knead();
    void StirPatiently();
    void Type();
    void Shake();
    void LookAway();
    void Resize();
    void Wait();
    void OpenLink();
    void Restart();

    // A control, or any point where none can be reached.
    Vector2 ChooseTarget();
    Vector2 AnyPoint();
    Vector2 ScreenSize() const;
    void Tap(Vector2 point);
    void Stir(int fingers, int mostFrames, const std::function<bool()>& goesOn);
    void LiftRestingFinger();
    void Note(const std::string& text);

    WatchedApp& app_;
    Random random_;
    std::map<std::string, int> taps_;  // By control.
    std::optional<Vector2> restingFinger_;
    std::deque<std::string> trail_;
};

}  // namespace vantro
