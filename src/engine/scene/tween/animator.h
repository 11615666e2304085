// Plays keyed curves on its object and those below it. It begins in its first state, and a trigger takes it to another:
//
//     {"type": "Animator", "states": [
//         {"name": "Shut"},
//         {"name": "Gape", "trigger": "Open", "next": "Shut", "curves": [
//             {"property": "localScale", "keys": [[0, 1, 1, 1], [0.2, 1, 2, 1], [0.6, 1, 1, 1]]}]}]}
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/tween/animation_curve.h"

namespace vantro {

// For components beside an animator. Both come once a frame, after the curves have been applied.
class AnimatorListener {
public:
    virtual ~AnimatorListener() = default;
    // The object's own motion for this frame is known.
    virtual void OnAnimatorMove() = 0;
    // The moment to aim limbs over the animated pose, if the animator's `ikPass` is on. There is one layer, 0.
    virtual void OnAnimatorIK(int layer) = 0;
};

struct AnimatorState {
    static void Describe(Description<AnimatorState>& type);

    std::string name;
    std::string trigger;  // Enters this state from any other, or starts it over.
    std::string next;     // Follows the last key; its own name makes a loop. With none, the last pose is held.
    std::vector<AnimationCurve> curves;
};

class Animator : public Component {
public:
    static void Describe(Description<Animator>& type);

    std::vector<AnimatorState> states;
    bool ikPass = false;

    // An unknown name is a warning in the log.
    void SetTrigger(const std::string& trigger);
    void Play(const std::string& state);

    std::string CurrentState() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Runner;

    bool Enter(std::string AnimatorState::*key, const std::string& value, float time);
    void Advance(float seconds);

    size_t state_ = 0;
    float time_ = 0;  // In that state.
};

}  // namespace vantro
