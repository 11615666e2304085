// One frame, as a fixed order of phases. A service hooks itself into the phases that it needs when it is first made,
// so a run pays only for what it uses. An error in one hook is logged and the frame goes on.
#pragma once

#include <array>
#include <deque>
#include <functional>

namespace vantro {

enum class Phase {
    SceneLoad,
    Input,
    Messages,  // What arrived from the device and the network.
    UiEvents,
    // These three run once for each physics step that is due.
    FixedUpdate,
    Physics,
    FixedTasks,
    Update,
    Tasks,
    Animation,
    LateUpdate,
    Layout,
    Draw,
    EndOfFrame,
    Sound,
};

class Frame {
public:
    // The hook stays until the engine ends. Hooks of one phase run in the order added.
    void On(Phase phase, std::function<void()> hook);

    // Moves the clock by `interval` seconds, runs the phases, and carries out the frame's destructions.
    void Run(double interval, bool draw = true);
    // One phase outside a frame, as when a screenshot needs layout and drawing.
    void RunPhase(Phase phase);

private:
    std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::Sound) + 1> hooks_;
};

}  // namespace vantro
