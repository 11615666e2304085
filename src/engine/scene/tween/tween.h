// A change of one value over time:
//
//     TweenScale(transform, Vector3(0), 0.3f).SetEase(Ease::InBack).OnComplete([object] { Destroy(object); });
//     TweenTo(image, &Image::FillAmount, &Image::SetFillAmount, 1.0f, 2).SetDelay(0.5f);
//
// It starts from the value that it finds once its delay is over. It belongs to its target: it goes on while that is
// inactive, and ends without completing when that is destroyed. A completion holds other objects by `Ref`.
#pragma once

#include <functional>
#include <memory>

#include "engine/reflect/object.h"
#include "engine/scene/tween/ease.h"

namespace vantro {

struct RunningTween;

enum class LoopType { Restart, Yoyo };
void Describe(Description<LoopType>& type);

// Names a started tween. Dropping the handle does not stop it, and once it has ended every call does nothing.
class Tween {
public:
    static constexpr int forever = -1;

    // Puts the value at an eased share of its way.
    using Apply = std::function<void(float share)>;
    // Reads where the way starts. Both are called only while the target lives.
    using Begin = std::function<Apply()>;

    Tween() = default;
    static Tween Start(Object& target, float seconds, Begin begin);

    static void Describe(Description<Tween>& type);

    Tween SetEase(Ease ease) const;  // `OutQuad` unless set.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;  // Negative: for ever.
    Tween SetUnscaled(bool unscaled = true) const;                        // Whatever the time scale.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsPlaying() const;
    // Leaves the value where it is; the completion is not called.
    void Kill() const;

private:
    template <class T>
    Tween With(T RunningTween::*setting, T value) const;

    std::weak_ptr<RunningTween> tween_;
};

// Kills every tween whose target this is.
void KillTweens(const Object& target);

// For any value that can be added and scaled. `get` and `set` are members of the target, or lambdas that take it first.
template <class Target, class Getter, class Setter, class T>
Tween TweenTo(Target& target, Getter get, Setter set, T end, float seconds) {
    return Tween::Start(target, seconds, [&target, get, set, end]() -> Tween::Apply {
        const T start = std::invoke(get, target);
        return [&target, set, start, end](float share) { std::invoke(set, target, start * (1 - share) + end * share); };
    });
}

// For the alpha of a colour, whose other channels stay free to change.
template <class Target, class Getter, class Setter>
Tween TweenAlpha(Target& target, Getter getColor, Setter setColor, float end, float seconds) {
    const auto get = [getColor](Target& faded) { return std::invoke(getColor, faded).a; };
    const auto set = [getColor, setColor](Target& faded, float alpha) {
        std::invoke(setColor, faded, std::invoke(getColor, faded).WithAlpha(alpha));
    };
    return TweenTo(target, get, set, end, seconds);
}

}  // namespace vantro
