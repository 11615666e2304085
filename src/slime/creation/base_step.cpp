/*
 * Turns a chosen base into a runny liquid and brings back its recorded look and feel as the player
 * stirs. BaseStep loads the slime, has a Mixture note its settings, then goes through the equal
 * parts of a StirTimer: plain stirring, clearing and setting. Once isCreateActive is cleared, its
 * loops fall through to the restored end state. ProtoStepWater stands apart and only counts
 * stirring time.
 */
#include "core/util/text_codes.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "slime/creation/steps.h"
#include "slime/creation/stirring.h"
#include "slime/records/slime_view_helper.h"

namespace vantro {
namespace {

constexpr float liquidRefraction = 1.2f;
constexpr float liquidPitch = 0.8f;  // Of the base's own.
constexpr int changingParts = 2;     // The last two: clearing and setting.

// A base on its way from a liquid back to what its record says.
class Mixture {
public:
    // Notes the base's own values, so it must be built after ChangeSlime and before Liquefy
    // overwrites them. Without a sound the pitch counts as 1, and without a material the bump
    // scale counts as 0.
    explicit Mixture(Slimer& slime)
        : slime_(slime),
          material_(slime.SlimeMaterial()),
          consistency_(Consistency::Of(slime)),
          refraction_(slime.refractionLevel),
          tightness_(slime.tightnessFactor),
          pitch_(slime.audioSlimeMove ? slime.audioSlimeMove->Pitch() : 1),
          bumpScale_(material_ ? material_->GetFloat("_BumpScale") : 0) {}

    void Liquefy() const {
        SetBumpScale(0);
        RaisePitch(0);
        Consistency::Runny(1).ApplyTo(slime_);
        slime_.refractionLevel = liquidRefraction;
        slime_.tightnessFactor = 1;
    }

    // Takes the pitch through the first half of its way back, and Set through the second: a pitch
    // of 1 rises from 0.8 to 0.9 here, then on to 1.
    void Clear(float fraction) const {
        slime_.refractionLevel = Lerp(liquidRefraction, refraction_, fraction);
        RaisePitch(fraction / 2);
    }

    void EndClearing() const {
        SetBumpScale(bumpScale_);
        slime_.refractionLevel = refraction_;
    }

    void Set(float fraction) const {
        // A stiff base stays stirrable until the end: one recorded at 0.2 slows from 1 to 0.38
        // here, and Restore then gives it its 0.2.
        slime_.physicsSpeed = Lerp(1.0f, std::max(consistency_.physicsSpeed, Consistency::slowestStirrable), fraction);
        RaisePitch(fraction / 2 + 0.5f);
        slime_.tightnessFactor = Lerp(1.0f, tightness_, fraction);
        SetBumpScale(Lerp(0.0f, bumpScale_, fraction));
    }

    void Restore() const {
        EndClearing();
        consistency_.ApplyTo(slime_);
        slime_.tightnessFactor = tightness_;
        SetPitch(pitch_);
    }

private:
    void SetBumpScale(float scale) const { SlimeViewHelper::SetFloat_BumpScale(material_, scale); }
    void RaisePitch(float fraction) const { SetPitch(Lerp(liquidPitch * pitch_, pitch_, fraction)); }
    void SetPitch(float pitch) const {
        if (slime_.audioSlimeMove) slime_.audioSlimeMove->SetPitch(pitch);
    }

    Slimer& slime_;
    Ref<Material> material_;
    Consistency consistency_;
    float refraction_;
    float tightness_;
    float pitch_;
    float bumpScale_;
};

}  // namespace

Task BaseStep(Slimer& slime, Ref<CreateElement> base, float duration) {
    co_await NextFrame();
    slime.ChangeSlime(*base);
    slime.creation.madeUuid = CreateSlimeUUID();
    const std::string name = base->elementData.elementName;
    const int parts = static_cast<int>(Split(base->elementData.stirStep, ',').size());
    slime.creation.createProto = name;

    const Mixture mixture(slime);
    StirTimer timer(slime, duration, parts);
    slime.GetTransform().SetPosition({});
    timer.Report();
    mixture.Liquefy();
    if (slime.audioPour) slime.audioPour->Play();

    // With four entries in stirStep and a duration of 8, each part takes 2 seconds: two only
    // count, the third clears and the fourth sets.
    for (int part = 0; part < parts - changingParts; ++part) {
        LogInfo("搅拌: {}/3", part);
        for (timer.BeginPart(); timer.IsPartRunning();) {
            timer.Tick();
            timer.Report();
            co_await NextFrame();
        }
    }
    for (timer.BeginPart(); timer.IsPartRunning();) {
        timer.Tick();
        mixture.Clear(timer.PartFraction());
        timer.Report();
        co_await NextFrame();
    }
    mixture.EndClearing();
    for (timer.BeginPart(); timer.IsPartRunning();) {
        if (timer.Tick()) {
            mixture.Set(timer.PartFraction());
            timer.Report();
            // The total keeps what earlier parts overran, so it can fill up before this part does:
            // with 0.4-second frames and three parts of 1 second, it passes 3 when this part
            // stands at 0.8.
            if (timer.IsUp()) break;
        }
        co_await NextFrame();
    }

    LogInfo("Final stir");
    mixture.Restore();
    slime.DisableFingers();
    if (name != "__greenscreen") slime.creation.createState = "ColorSelect";
}

Task ProtoStepWater(const Slimer& slime) {
    for (float stirred = 0; stirred < 1;) {
        if (slime.IsFingerActive()) {
            stirred += Service<Clock>().DeltaTime();
            LogInfo("???");
        }
        co_await NextFrame();
    }
}

}  // namespace vantro
