/*
 * Lets the player repaint the slime's texture with a finger, from a palette to a finished picture.
 * Init resets the slime and the panels and starts RunAnimation, which in each frame lets the brush
 * follow the finger, stamps paint and fades the palette. The button handlers only change shared
 * state that this loop reads: paintHSV_ and isRainbow_ steer the next stroke, and clearing
 * isActive_ ends the painting. EndPainting then brings up the panel for the finished slime.
 */
#include "activities/slime_games/colorize_slime.h"

#include <vector>

#include "activities/slime_games/slime_painting.h"
#include "core/services/analytics_utils.h"
#include "core/services/app_timer.h"
#include "core/util/hue.h"
#include "core/util/rendering_helpers.h"
#include "engine/base/clock.h"
#include "engine/base/profile.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic/image.h"
#include "engine/ui/graphic/raw_image.h"
#include "slime/creation/stirring.h"

namespace vantro {
namespace {

constexpr HueChange unpainted{0.63f, -0.8f, 0};

// These are per frame.
constexpr float brushGrowth = 1.01f;
constexpr float brushStrengthening = 1.05f;
constexpr float rainbowStep = 0.02f;
constexpr float panelFadeStep = 0.1f;

constexpr float strongestBrush = 0.5f;
constexpr float finishedPressStrength = 2;
constexpr float editorBusySeconds = 0.4f;

// One entry for each texel of a painting, so that the brush never converts to HSV.
std::vector<Hsv> HalveTable(std::span<const Hsv> table) {
    constexpr size_t full = SlimePainting::sourceSide;
    if (table.size() != full * full) throw Error("defaultHSVs array size is not 512x512: {}", table.size());
    std::vector<Hsv> half;
    // Keeps every second entry of every second row, so entry 1 of the result is entry 2 of the
    // table, and entry 256 is entry 1024. Paint relies on this order when it looks up a texel's
    // index.
    for (size_t y = 0; y < full; y += 2) {
        for (size_t x = 0; x < full; x += 2) half.push_back(table[y * full + x]);
    }
    return half;
}

}  // namespace

void ColorizeSlime::Describe(Description<ColorizeSlime>& type) {
    type.Name("ColorizeSlime").Base<Component>().Native();
    type.Method("Init", &ColorizeSlime::Init);
    type.Method("OnChangeColor", &ColorizeSlime::OnChangeColor);
    type.Method("OnDone", &ColorizeSlime::OnDone);
    type.Method("OnClose", &ColorizeSlime::OnClose);
    type.Method("OnSetWallpaper", &ColorizeSlime::OnSetWallpaper);
    type.Method("OnSave", &ColorizeSlime::OnSave);
}

void ColorizeSlime::Init() {
    // Init can be called again while an earlier painting runs; two loops must not stroke the same
    // slime.
    painting_.Stop();
    Slimer& slimer = GetSlimer();
    AppTimer::Instance().Start(TimerSection::paintTime);
    Service<Clock>().targetFrameRate = Slimer::frameRate;
    slimer.ResetCameraSize();
    slimer.EnableSlimeGraphics();
    slimer.ChangeSlime("__colorize");
    slimer.ChangeSlimeColor(ConvertSlimeTextureHSVToColor(unpainted.hue, unpainted.saturation, unpainted.value));
    slimer.DisableMainUI();

    // Has to be set before RunAnimation starts, as its loop runs only while this is true.
    isActive_ = true;
    ShowPanel(true);
    ShowPart("StartPanel", true);
    ShowPart("DonePanel", false);
    ShowPart("CancelPanel", false);
    Part<Button>("WallpaperButton").interactable = true;
    Part<Button>("SaveButton").interactable = true;
    OnChangeColor(Part<Image>("ColorBtnDefault"));

    painting_ = StartTask(RunAnimation());
    startTime_ = Service<Clock>().Time();
    AnalyticsUtils::AnalyticsEvent("ColorizeStart");
}

// The selector becomes a child of the chosen button, so position zero places it there whatever the
// palette's layout.
void ColorizeSlime::OnChangeColor(Image& image) {
    paintHSV_ = HueChange::Toward(image.GetColor());
    isRainbow_ = image.Name() == "ColorRainbow";
    auto& selector = Part<RectTransform>("ColorSelector");
    selector.SetParent(&image.GetTransform(), false);
    selector.SetAnchoredPosition({0, 0});
}

void ColorizeSlime::OnDone() {
    // Clearing this also makes a later OnFinalize return false and report no "ColorizeClose".
    isActive_ = false;
    const Screen& screen = Service<Screen>();
    Part<RawImage>("PaintingImage")
        .SetTexture(RenderToTexture(*GetSlimer().MainCamera, screen.width, screen.height, Slimer::slimeRenderLayers()));
}

bool ColorizeSlime::OnFinalize() {
    ShowPanel(false);
    if (!isActive_) return false;
    ReportDuration("ColorizeClose");
    isActive_ = false;
    return true;
}

Task ColorizeSlime::RunAnimation() {
    // Declared first, so that the panels are put right also when something below throws.
    const ScopeGuard end([this] { EndPainting(); });
    Slimer& slimer = GetSlimer();
    auto& startPanel = Part<CanvasGroup>("StartPanel");
    startPanel.alpha = 1;
    startPanel.interactable = true;
    ShowPart("StirExamplePanel", true);

    SlimePainting painting(slimer, *Ref(Ref(slimer.SlimeMaterial())->MainTexture()));
    const std::vector<Hsv> hsvs = HalveTable(slimer.texture.table.entries);
    Consistency::Paintable(slimer.physicsSpeed).ApplyTo(slimer);

    // The default size and strength serve a finger that is already down when painting begins; a
    // new touch resets both.
    Brush brush;
    while (isActive_ && !Slimer::IsEditorKey(Key::LeftControl)) {
        const Finger* finger = SlimePainting::StirringFinger();
        if (finger && brush.Follow(*finger)) Paint(painting, hsvs, brush, finger->position);
        FadeStartPanel(!finger);
        co_await NextFrame();
    }
    // Reached only when the loop ends normally, unlike the guard above.
    GetSlimer().overrideTextureHue = false;
    GetSlimer().texture.currentHue = GetSlimer().texture.table.averageHue;
}

bool ColorizeSlime::Brush::Follow(const Finger& finger) {
    // A new touch paints at once, before it has moved, so a tap leaves a small faint spot.
    if (finger.WentDown()) {
        *this = {smallest, faintest};
        return true;
    }
    if (glm::length(finger.Delta()) < 1) return false;
    // Growth counts only frames in which the finger moves: the radius goes from 10 to 22 in about
    // 80 of them, the strength from 0.15 to 0.5 in about 25.
    radius = std::clamp(radius * brushGrowth, smallest, largest);
    alpha = std::clamp(alpha * brushStrengthening, faintest, strongestBrush);
    return true;
}

void ColorizeSlime::Paint(SlimePainting& painting, std::span<const Hsv> hsvs, const Brush& brush, Vector2 screenPoint) {
    ShowPart("StirExamplePanel", false);
    const Slimer& slimer = GetSlimer();
    // A shift rather than a fixed hue keeps the differences between texels: with paint at 0.6 and
    // an average of 0.4, a texel of 0.45 becomes 0.65.
    const float turn = paintHSV_.hue - slimer.texture.table.averageHue;
    const int radius = TruncateToInt(brush.radius);
    // A depth of radius * radius gets the full brush.alpha. At radius 10 and strength 0.15, a
    // depth of 50 weighs 0.075. The radius is at least 10, so this never divides by zero.
    const float weightPerDepth = brush.alpha / static_cast<float>(radius * radius);

    painting.Stamp(SlimePainting::ShareAt(slimer, screenPoint), radius, [&](Color& texel, int index, float depth) {
        const Hsv& own = hsvs[index];
        // The paint is worked out from the slime's original colours, not from the texel as it is
        // now, so repeated strokes approach one colour instead of turning the hue further each
        // time.
        const Hsv paint{own.h + turn, Clamp01(own.s + paintHSV_.saturation), Clamp01(own.v + paintHSV_.value)};
        texel = Lerp(texel, FromHsv(paint), weightPerDepth * depth);
    });
    // Wraps round the colour circle, 0.99 going to 0.01; 50 painted frames make a full round.
    if (isRainbow_) paintHSV_.hue = std::fmod(paintHSV_.hue + rainbowStep, 1.0f);
}

// The palette makes way while the player paints.
void ColorizeSlime::FadeStartPanel(bool show) const {
    auto& group = Part<CanvasGroup>("StartPanel");
    // Input is cut off in the first frame of the fade, which takes about ten frames.
    group.interactable = show;
    group.alpha = Clamp01(group.alpha + (show ? panelFadeStep : -panelFadeStep));
}

void ColorizeSlime::EndPainting() const {
    if (!IsOnStage()) return;
    GetSlimer().fingerPressStrength = finishedPressStrength;
    auto& startPanel = Part<CanvasGroup>("StartPanel");
    // The loop may have left the panel faded and locked, so both are restored before it is hidden,
    // ready for its next use.
    startPanel.alpha = 1;
    startPanel.interactable = true;
    ShowPart("StartPanel", false);
    ShowPart("DonePanel", true);
    GetSlimer().DisableFingers();
}

void ColorizeSlime::OnSetWallpaper() {
    StartTask(LookBusy(false));
    ReportDuration("ColorizeWallpaper");
}

void ColorizeSlime::OnSave() {
    ReportDuration("ColorizeSave");
    StartTask(LookBusy(true));
}

Task ColorizeSlime::LookBusy(bool spendsSaveButton) {
    GetSlimer().BusyPanelShow();
    // Hides the busy panel however the task ends, including the early return outside the editor.
    const ScopeGuard end([this] {
        if (IsOnStage()) GetSlimer().BusyPanelHide();
    });
    co_await NextFrame();
    co_await NextFrame();
    if (!Service<Profile>().IsEditor()) co_return;
    co_await WaitSeconds(editorBusySeconds);
    // Stays disabled until the next Init.
    if (spendsSaveButton) Part<Button>("SaveButton").interactable = false;
}

void ColorizeSlime::ReportDuration(std::string_view event) const {
    AnalyticsUtils::AnalyticsEvent(event, {{"duration", static_cast<float>(Service<Clock>().Time() - startTime_)}});
}

}  // namespace vantro
