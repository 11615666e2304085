/*
 * Keeps a list of hooks for each phase and runs them in a fixed order around the clock's fixed
 * steps. Collection comes after the last phase.
 */
#include "engine/scene/frame.h"

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/reflect/object_store.h"

namespace vantro {

void Frame::On(Phase phase, std::function<void()> hook) {
    hooks_[static_cast<size_t>(phase)].push_back(std::move(hook));
}

void Frame::Run(double interval, bool draw) {
    using enum Phase;
    const auto run = [this](std::initializer_list<Phase> phases) {
        for (const Phase phase : phases) RunPhase(phase);
    };

    Clock& clock = Service<Clock>();
    clock.BeginFrame(interval);
    run({SceneLoad, Input, Messages, UiEvents});
    while (clock.TakeFixedStep()) run({FixedUpdate, Physics, FixedTasks});
    run({Update, Tasks, Animation, LateUpdate, Layout});
    // Without drawing, just this phase is skipped; layout and the end of the frame still run.
    if (draw) RunPhase(Draw);
    run({EndOfFrame, Sound});
    Service<ObjectStore>().Collect();
}

void Frame::RunPhase(Phase phase) {
    // By index: a hook may make a service that adds another.
    auto& hooks = hooks_[static_cast<size_t>(phase)];
    // The size is read again each time, so a hook added to this phase runs in the same pass.
    // Appending to a deque does not move the hook that is running.
    for (size_t i = 0; i < hooks.size(); ++i) Guarded(hooks[i]);
}

}  // namespace vantro
