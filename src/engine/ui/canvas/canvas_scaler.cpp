/*
 * Works out how many pixels one UI unit spans on a given screen. A constant pixel size passes its
 * factor on; otherwise the screen is divided by the reference resolution, turned first if need be,
 * and the two ratios are merged into one. Either result is then held within fixed limits.
 */
#include "engine/ui/canvas/canvas_scaler.h"

namespace vantro {
namespace {

constexpr float smallestScale = 0.01f;
constexpr float largestScale = 100;

float MatchedScale(Vector2 ratio, ScreenMatchMode mode, float towardsHeight) {
    // A 1080 by 2400 screen over a 1080 by 1920 reference gives the ratios 1 and 1.25. Expand
    // takes 1, for a canvas of 1080 by 2400 units; Shrink takes 1.25, for 864 by 1920.
    if (mode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (mode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // By logarithms, so that twice as wide and half as high cancel out at the middle.
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), towardsHeight));
}

}  // namespace

void Describe(Description<ScaleMode>& type) {
    using enum ScaleMode;
    type.Name("VantroEngine.ScaleMode")
        .Enumerators({{"ConstantPixelSize", ConstantPixelSize}, {"ScaleWithScreenSize", ScaleWithScreenSize}});
}

void Describe(Description<ScreenMatchMode>& type) {
    using enum ScreenMatchMode;
    type.Name("VantroEngine.ScreenMatchMode")
        .Enumerators({{"MatchWidthOrHeight", MatchWidthOrHeight}, {"Expand", Expand}, {"Shrink", Shrink}});
}

void CanvasScaler::Describe(Description<CanvasScaler>& type) {
    type.Name("VantroEngine.CanvasScaler").Base<UiBehaviour>();
    type.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    type.Field("scaleFactor", &CanvasScaler::scaleFactor);
    type.Field("referenceResolution", &CanvasScaler::referenceResolution);
    type.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
    type.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    type.Field("turnWithScreen", &CanvasScaler::turnWithScreen);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    // A square counts as upright, so a square screen turns a reference that is wider than high.
    const bool turned =
        turnWithScreen && (screenSize.x > screenSize.y) != (referenceResolution.x > referenceResolution.y);
    const Vector2 reference = turned ? Vector2(referenceResolution.y, referenceResolution.x) : referenceResolution;
    const float scale = uiScaleMode == ScaleMode::ConstantPixelSize
                            ? scaleFactor
                            : MatchedScale(screenSize / reference, screenMatchMode, matchWidthOrHeight);
    // A reference side of 0 can make the scale infinite or NaN, and clamp would let NaN through.
    return std::isfinite(scale) ? std::clamp(scale, smallestScale, largestScale) : 1;
}

}  // namespace vantro
