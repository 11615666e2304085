#include "engine/scene/tween/tween_runner.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/engine.h"
#include "engine/base/error.h"
#include "engine/scene/frame.h"

namespace vantro {
namespace {

// Summed frame times fall just short of a round duration, which would cost the tween one more frame.
constexpr double timeTolerance = 1e-5;

// How far along its way a tween is after that many passes.
float ShareAfter(const RunningTween& tween, double passes) {
    const bool returning = tween.loopType == LoopType::Yoyo && std::fmod(passes, 2) >= 1;
    const auto t = static_cast<float>(std::fmod(passes, 1));
    return Eased(tween.ease, returning ? 1 - t : t);
}

float FinalShare(const RunningTween& tween) {
    return tween.loopType == LoopType::Yoyo && tween.passes % 2 == 0 ? 0 : 1;
}

void Complete(RunningTween& tween) {
    tween.apply(FinalShare(tween));
    if (!tween.IsPlaying()) return;
    tween.ended = true;
    if (tween.onComplete) tween.onComplete();
}

void Advance(RunningTween& tween, const Clock& clock) {
    tween.elapsed += tween.unscaled ? clock.UnscaledDeltaTime() : clock.DeltaTime();
    const double time = tween.elapsed - tween.delay;
    if (time < 0) return;
    if (!tween.apply) tween.apply = tween.begin();

    const bool timeIsUp = tween.passes > 0 && time + timeTolerance >= double{tween.seconds} * tween.passes;
    if (timeIsUp || tween.seconds == 0) {
        Complete(tween);
    } else {
        tween.apply(ShareAfter(tween, time / tween.seconds));
    }
}

}  // namespace

TweenRunner::TweenRunner() {
    Service<Frame>().On(Phase::Animation, [this] { AdvanceAll(); });
}

void TweenRunner::KillAll(const Object& target) {
    for (const auto& tween : tweens_) {
        if (tween->target == &target) tween->ended = true;
    }
}

void TweenRunner::AdvanceAll() {
    const Clock& clock = Service<Clock>();
    // By index, because a callback may start more tweens; those wait for the next frame.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        RunningTween& tween = *tweens_[i];
        if (tween.IsPlaying() && !Guarded([&] { Advance(tween, clock); })) tween.ended = true;
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsPlaying(); });
}

}  // namespace vantro
