#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "slime/creation/decoration_sets.h"
#include "slime/creation/steps.h"
#include "slime/creation/stirring.h"

namespace vantro {
namespace {

constexpr int stirFramesToBegin = 2;
constexpr int advancesPerDecoration = 15;
constexpr int tapsForAll = 40;
constexpr double dripPause = 1.2;  // Seconds.
// Frame times such as 1/30 s add up to a hair under a whole advance.
constexpr double roundingSlack = 1e-4;

float RandomPitchFactor() {
    return Service<Random>().Range(0.8f, 1.2f);
}

// So that no two slimes sound quite alike.
void Detune(Slimer& slime) {
    const float factor = RandomPitchFactor();
    for (AudioSource* source : {slime.audioSlimeMove, slime.audioSlimeStart, slime.audioSlimeStop}) {
        if (source) source->SetPitch(source->Pitch() * factor);
    }
}

// In decorations. The first one lands before any progress is made.
float FullProgress(const Slimer& slime) {
    return static_cast<float>(slime.ChildObjectCount()) - 1;
}

// The host's creation of decorations, advanced by the player's stirring instead of by the clock. A second of stirring
// is worth as many advances as the slime takes steps in a second, however fast the frames come.
class Drop {
public:
    explicit Drop(Slimer& slime)
        : slime_(slime),
          length_(advancesPerDecoration * std::clamp(slime.ChildObjectCount(), 0, Decorations::mostDecorations)),
          creation_(slime.CreateChildObjects(length_)) {}

    // False once all have dropped.
    bool Advance(int advances = 1) {
        for (int i = 0; i < advances; ++i) {
            if (!AdvanceCreation()) return false;
            progress_ += 1.0f / advancesPerDecoration;
        }
        Drip();
        return true;
    }

    // The advances that this frame's stirring has earned; a short frame may earn none.
    int Stirred() {
        stirred_ += Service<Clock>().DeltaTime() * Slimer::frameRate;
        const int advances = static_cast<int>(std::floor(stirred_ + roundingSlack));
        stirred_ -= advances;
        return advances;
    }

    // True if a finger has just landed, which hurries the drop.
    bool TakeTap() {
        if (std::ranges::none_of(Service<Input>().Fingers(), &Finger::WentDown)) return false;
        for (int i = 0; i <= length_ / tapsForAll; ++i) AdvanceCreation();
        return true;
    }

    void Show() const {
        if (!slime_.children.empty()) Splash(slime_.body, slime_.children.back().VertexId());
        slime_.OnStirProgress.Raise(progress_, FullProgress(slime_));
    }

private:
    bool AdvanceCreation() { return creation_.Advance(false).has_value(); }

    void Drip() {
        AudioSource* drip = slime_.audioDrip;
        const double now = Service<Clock>().Time();
        if (!drip || drip->IsPlaying() || now - lastDrip_ <= dripPause) return;
        drip->SetPitch(RandomPitchFactor());
        drip->Play();
        lastDrip_ = now;
    }

    Slimer& slime_;
    int length_;  // In advances.
    Task creation_;
    float progress_ = 0;  // In decorations.
    double stirred_ = 0;  // In advances not yet made.
    double lastDrip_ = 0;
};

void EndDrop(Slimer& slime, const Consistency& consistency, float pressStrength) {
    LogInfo("Final child");
    consistency.ApplyTo(slime);
    slime.fingerPressStrength = pressStrength;
    slime.OnStirProgress.Raise(FullProgress(slime), FullProgress(slime));
    slime.creation.createState = "LabelSelect";
    slime.DisableFingers();
}

}  // namespace

Task DecorationStep(Slimer& slime, Ref<CreateElement> set) {
    const int stopsBefore = slime.creation.StopCount();
    LogWarning("CreateChildObjectsWithAnimation----");
    for (int stirred = 0; stirred < stirFramesToBegin; stirred += slime.IsFingerActive()) co_await EndOfFrame();

    slime.OnStirProgress.Raise(0, FullProgress(slime));
    const SlimeElementData entry = set->elementData;
    if (!entry.elementName.empty()) {
        co_await NextFrame();
        AdoptDecorationSet(slime, entry, set->UUID);
    }
    Detune(slime);
    slime.creation.createChild = entry.elementName;

    const Consistency consistency = Consistency::Of(slime);
    const float pressStrength = slime.fingerPressStrength;
    const ScopeGuard end([&] {
        if (slime.creation.StopCount() == stopsBefore) EndDrop(slime, consistency, pressStrength);
    });

    LogWarning("ChildObjectCount=={}", slime.ChildObjectCount());
    LogInfo("Drop~~~~~~~~~");
    slime.OnStirProgress.Raise(0, static_cast<float>(slime.ChildObjectCount()));
    if (entry.childAutoColor) TintDecorations(slime);

    Drop drop(slime);
    for (int advances = 1; drop.Advance(advances);) {
        while (slime.isCreateActive && !slime.IsFingerActive() && !drop.TakeTap()) co_await NextFrame();
        advances = slime.isCreateActive && slime.IsFingerActive() ? drop.Stirred() : 1;
        drop.Show();
        if (slime.isCreateActive) co_await NextFrame();
    }
}

}  // namespace vantro
