// Advances the started tweens once a frame, in the order in which they were started.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/tween/tween.h"

namespace vantro {

struct RunningTween {
    Ref<Object> target;
    float seconds = 0;  // Of one pass.
    Tween::Begin begin;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onComplete;

    Tween::Apply apply;  // None until the delay is over.
    double elapsed = 0;  // The delay included.
    bool ended = false;

    bool IsPlaying() const { return !ended && target; }
};

class TweenRunner {
public:
    TweenRunner();

    void Add(std::shared_ptr<RunningTween> tween) { tweens_.push_back(std::move(tween)); }
    void KillAll(const Object& target);

    void Shutdown() { tweens_.clear(); }

private:
    void AdvanceAll();

    std::vector<std::shared_ptr<RunningTween>> tweens_;
};

}  // namespace vantro
