/*
 * Runs a small state machine whose states hold curves. Enabled animators register with a shared
 * runner, which advances them in the animation phase: the curves are applied at the state's time,
 * a finished state may pass to its successor, and then the listeners are called. `SetTrigger` and
 * `Play` change only the state and its time, so the pose follows at the next advance.
 */
#include "engine/scene/tween/animator.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/frame.h"

namespace vantro {

// Advances the enabled animators, after the frame's updates have set their triggers.
class Animator::Runner {
public:
    Runner() {
        Service<Frame>().On(Phase::Animation, [this] { AdvanceAll(); });
    }

    std::vector<Ref<Animator>> animators;

private:
    void AdvanceAll() const {
        // Over a copy, because listeners called on the way may enable or disable animators and so
        // change the list.
        for (const Ref<Animator>& animator : std::vector(animators)) {
            // An animator earlier in the pass may have destroyed or disabled this one.
            if (!animator || !animator->IsActiveAndEnabled()) continue;
            // A faulty curve would otherwise be reported in every frame.
            const bool sound = Guarded([&] { animator->Advance(Service<Clock>().DeltaTime()); });
            if (!sound && animator) animator->SetEnabled(false);
        }
    }
};

void AnimatorState::Describe(Description<AnimatorState>& type) {
    type.Name("VantroEngine.AnimatorState").Native();
    type.Field("name", &AnimatorState::name);
    type.Field("trigger", &AnimatorState::trigger);
    type.Field("next", &AnimatorState::next);
    type.Field("curves", &AnimatorState::curves);
}

void Animator::Describe(Description<Animator>& type) {
    type.Name("VantroEngine.Animator").Base<Component>();
    type.Field("states", &Animator::states).Native();
    type.Field("ikPass", &Animator::ikPass);
    type.Property("currentState", &Animator::CurrentState);
    type.Method("SetTrigger", &Animator::SetTrigger);
    type.Method("Play", &Animator::Play);
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!Enter(&AnimatorState::trigger, trigger, 0)) LogWarning("\"{}\" has no trigger \"{}\"", Name(), trigger);
}

void Animator::Play(const std::string& state) {
    if (!Enter(&AnimatorState::name, state, 0)) LogWarning("\"{}\" has no state \"{}\"", Name(), state);
}

std::string Animator::CurrentState() const {
    return state_ < states.size() ? states[state_].name : "";
}

void Animator::OnEnable() {
    Service<Runner>().animators.emplace_back(this);
}

void Animator::OnDisable() {
    std::erase(Service<Runner>().animators, this);
    // Enabling it again therefore begins in the first state, not where it stopped.
    state_ = 0;
    time_ = 0;
}

bool Animator::Enter(std::string AnimatorState::*key, const std::string& value, float time) {
    // `key` selects the field to compare, so one search serves triggers and names. The first match
    // wins.
    const auto found = std::ranges::find(states, value, key);
    if (found == states.end()) return false;
    state_ = static_cast<size_t>(found - states.begin());
    time_ = time;
    return true;
}

void Animator::Advance(float seconds) {
    if (state_ < states.size()) {
        const AnimatorState& state = states[state_];
        time_ += seconds;
        float length = 0;
        for (const AnimationCurve& curve : state.curves) {
            curve.Apply(GetTransform(), time_);
            // The longest curve sets the state's length. A state without curves has length 0 and
            // passes to its `next` on its first advance.
            length = std::max(length, curve.Length());
        }
        // The overshoot carries over, which keeps loops in step: at 0.65 s in a state of 0.6 s,
        // the next one starts at 0.05 s. Its curves are first applied in the following advance,
        // and one advance makes at most one such change.
        if (time_ >= length && !state.next.empty() && !Enter(&AnimatorState::name, state.next, time_ - length)) {
            throw Error("\"{}\" has no state \"{}\" to follow \"{}\"", Name(), state.next, state.name);
        }
    }
    // Reached even when there are no states, so listeners still get their call each frame.
    GetGameObject().Notify<AnimatorListener>([](auto& listener) { listener.OnAnimatorMove(); });
    if (ikPass) GetGameObject().Notify<AnimatorListener>([](auto& listener) { listener.OnAnimatorIK(0); });
}

}  // namespace vantro
