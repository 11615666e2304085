/*
 * Dyes the slime by laying a second material over its own, growing it until it covers the slime,
 * changing the slime's colour underneath and fading the cover out. ColorStep first lets the Spot
 * spread by the clock, then moves it by a StirTimer of two parts, one to stir in and one to fade.
 * The slime is runny meanwhile and gets its noted consistency back at the end. NoColorStep keeps
 * the present colour and only waits.
 */
#include "core/util/easing.h"
#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "slime/creation/steps.h"
#include "slime/creation/stirring.h"
#include "slime/records/slime_view_helper.h"

namespace vantro {
namespace {

constexpr float spreadSeconds = 1;
constexpr float noColorSeconds = 0.5f;

// How often the spot's texture would fit across the slime: as it lands, once it has spread, and stirred in.
constexpr float landingTiling = 20;
constexpr float spreadTiling = 4;
constexpr float stirredTiling = 0.6f;
constexpr float spotHeight = 0.8f;  // Lower values move it up from the middle.

constexpr float thinAlpha = 0.6f;
constexpr float thickAlpha = 0.95f;
constexpr float thickensFrom = 0.75f;  // Of the stirring.

// The dye, as a second material over the slime's own.
class Spot {
public:
    Spot(Slimer& slime, const Color& color) {
        std::vector<Ref<Material>>& materials = slime.GetGameObject().RequireComponent<MeshRenderer>().sharedMaterials;
        if (materials.size() < 2) materials.resize(2);
        // A dye already in the second slot is cloned in preference to the resource. Working on a
        // clone keeps the tint and alpha set below off the material it came from.
        material_ = (materials[1] ? materials[1] : RequireResource<Material>("Materials/Spot"))->Clone();
        materials[1] = material_;

        // Dye is stronger than the colour that it gives.
        const Hsv hsv = ToHsv(color);
        // A saturation of 0.5 and a value of 0.5 become 0.85 and 0.6. Values above 0.4 get
        // brighter and those below it darker.
        material_->SetMainColor(FromHsv({hsv.h, 1.7f * hsv.s, 2 * (hsv.v - 0.2f)}));
        SetAlpha(thinAlpha);
    }

    // The tiny exponent puts nearly all of the growth at the start: at a fraction of 0.01 the
    // tiling has already gone from 20 to about 6.7.
    void Spread(float fraction) const { SetTiling(Lerp(landingTiling, spreadTiling, std::pow(fraction, 0.04f))); }

    void StirIn(float fraction) const {
        SetTiling(Lerp(spreadTiling, stirredTiling, EaseSigmoid(fraction, 3, -1)));
        // At a fraction of 0.875 this is halfway, an alpha of 0.775. Below 0.75 the last argument
        // is negative, so the alpha holds at 0.6 only as long as Lerp clamps.
        SetAlpha(Lerp(thinAlpha, thickAlpha, (fraction - thickensFrom) / (1 - thickensFrom)));
    }

    void Fade(float fraction) const { SetAlpha(Lerp(thickAlpha, 0.0f, EaseSigmoid(fraction, 8, 0.3f))); }

private:
    void SetAlpha(float alpha) const { SlimeViewHelper::SetFloat_AlphaFactor(*material_, alpha); }

    void SetTiling(float tiling) const {
        material_->SetMainTextureScale(Vector2(tiling));
        // The offset has to follow each change of scale, or the spot would drift as it grows.
        // Across, the middle stays put: at a tiling of 4 the offset is -1.5, and 0.5 * 4 - 1.5 is
        // 0.5 again.
        material_->SetMainTextureOffset(Vector2(1, spotHeight) * (1 - tiling) / 2.0f);
    }

    Ref<Material> material_;
};

}  // namespace

Task ColorStep(Slimer& slime, Color color, float duration) {
    const Consistency before = Consistency::Of(slime);
    Consistency::Runny(before.physicsSpeed).ApplyTo(slime);
    const Spot spot(slime, color);
    Splash(slime.body, slime.vi(slime.xmid, slime.ymid));
    if (slime.audioDrip) slime.audioDrip->Play();

    for (float time = 0; time < spreadSeconds && slime.isCreateActive; time += Service<Clock>().DeltaTime()) {
        spot.Spread(time / spreadSeconds);
        co_await NextFrame();
    }

    StirTimer timer(slime, duration, 2);
    while (timer.IsPartRunning()) {
        if (timer.Tick()) {
            spot.StirIn(timer.PartFraction());
            timer.Report();
        }
        co_await NextFrame();
    }

    // The spot now hides the slime, so the change is not seen. Halved, a bright colour keeps the texture's brightness.
    slime.ChangeSlimeColor(color * 0.5f);
    bool isStirredAway = false;
    for (timer.BeginPart(); timer.IsPartRunning();) {
        timer.Tick();
        spot.Fade(timer.PartFraction());
        timer.Report();
        isStirredAway = timer.IsUp();
        if (isStirredAway) break;
        co_await NextFrame();
    }
    // When Finish cuts the stirring short, the spot may still be showing, so its material comes
    // off. After a full fade it keeps its slot, where a later Spot would clone it.
    if (!isStirredAway) DropSpot(slime);

    LogInfo("Final color");
    before.ApplyTo(slime);
    slime.creation.createState = "ChildrenSelect";
    slime.DisableFingers();
}

Task NoColorStep(Slimer& slime, float duration) {
    slime.creation.createColor = slime.textureOverrideColor;
    slime.creation.createState = "ChildrenSelect";
    for (float time = 0; time < noColorSeconds && slime.isCreateActive; time += Service<Clock>().DeltaTime()) {
        co_await NextFrame();
    }
    slime.OnStirProgress.Raise(duration, duration);
}

void DropSpot(Slimer& slime) {
    MeshRenderer* renderer = slime.GetRenderer();
    if (renderer && renderer->sharedMaterials.size() > 1) renderer->sharedMaterials.pop_back();
}

}  // namespace vantro
