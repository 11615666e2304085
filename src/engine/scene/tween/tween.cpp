/*
 * Starts tweens and lets their handles change them while they run. Start gives the only lasting
 * reference to the TweenRunner, and the handle keeps a weak one. The setters go through With,
 * which returns the handle so that calls can be chained; the runner reads the settings anew as it
 * advances the tween.
 */
#include "engine/scene/tween/tween.h"

#include "engine/reflect/describe.h"
#include "engine/scene/tween/tween_runner.h"

namespace vantro {
namespace {

// Also for NaN.
float AtLeastZero(float seconds) {
    // A comparison with NaN is false, so NaN takes the 0 branch.
    return seconds > 0 ? seconds : 0;
}

}  // namespace

void Describe(Description<LoopType>& type) {
    type.Name("VantroEngine.LoopType").Enumerators({{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}});
}

void Tween::Describe(Description<Tween>& type) {
    type.Name("VantroEngine.Tween");
    type.Method("SetEase", &Tween::SetEase);
    type.Method("SetDelay", &Tween::SetDelay);
    type.Method("SetLoops", &Tween::SetLoops).Defaults(LoopType::Restart);
    type.Method("SetUnscaled", &Tween::SetUnscaled).Defaults(true);
    type.Method("OnComplete", &Tween::OnComplete);
    type.Method("Kill", &Tween::Kill);
    type.Property("isPlaying", &Tween::IsPlaying);
}

Tween Tween::Start(Object& target, float seconds, Begin begin) {
    auto running = std::make_shared<RunningTween>(RunningTween{&target, AtLeastZero(seconds), std::move(begin)});
    Tween handle;
    handle.tween_ = running;
    Service<TweenRunner>().Add(std::move(running));
    return handle;
}

template <class T>
Tween Tween::With(T RunningTween::*setting, T value) const {
    if (IsPlaying()) (*tween_.lock()).*setting = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&RunningTween::ease, ease);
}

Tween Tween::SetDelay(float seconds) const {
    return With(&RunningTween::delay, AtLeastZero(seconds));
}

Tween Tween::SetLoops(int passes, LoopType type) const {
    // The runner counts only positive passes as an end, so 0 would go on like a negative number.
    // It becomes one pass.
    return With(&RunningTween::passes, passes == 0 ? 1 : passes).With(&RunningTween::loopType, type);
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With(&RunningTween::unscaled, unscaled);
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With(&RunningTween::onComplete, std::move(callback));
}

bool Tween::IsPlaying() const {
    const auto tween = tween_.lock();
    return tween && tween->IsPlaying();
}

void Tween::Kill() const {
    // Only marks the tween. The runner erases it after its loop, so a callback may kill tweens
    // while the runner walks its list.
    With(&RunningTween::ended, true);
}

void KillTweens(const Object& target) {
    if (auto* runner = FindService<TweenRunner>()) runner->KillAll(target);
}

}  // namespace vantro
