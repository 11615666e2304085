/*
 * Binds the easing, vector, rectangle and colour functions to the script type `GameUtils`.
 * `DescribeMath` passes the one description through three helpers, each of which adds its members
 * to it. Most functions are bound as they are; the lambdas stand where a C++ signature uses spans
 * or `Hsv`, and they hand scripts plain lists of numbers instead.
 */
#include "core/util/easing.h"
#include "core/util/game_utils.h"
#include "core/util/hue.h"
#include "core/util/rectangles.h"
#include "core/util/shuffle.h"
#include "core/util/vectors.h"
#include "engine/reflect/describe.h"
#include "engine/scene/transform.h"

namespace vantro {
namespace {

// The order h, s, v is what scripts index by, so it must stay as it is.
std::vector<float> AsList(const Hsv& hsv) {
    return {hsv.h, hsv.s, hsv.v};
}

void AddNumberMembers(Description<GameUtils>& type) {
    // `ReferenceFps` returns a reference, so what a script assigns here is what `LerpTimeFactor`
    // reads for a `refFps` of -1.
    type.StaticField("referenceFPS", &ReferenceFps);
    type.StaticMethod("EaseSigmoid", &EaseSigmoid);
    type.StaticMethod("EasePower", &EasePower);
    // A function pointer does not carry C++ default arguments, so they are repeated here and must
    // match the header.
    type.StaticMethod("LerpTimeFactor", &LerpTimeFactor).Defaults(-1.0f, -1.0f);
    type.StaticMethod("IsDiffSign", &IsDiffSign);
    type.StaticMethod("SafeAtan2", &SafeAtan2);
    type.StaticMethod("Angle", &Angle);
    // A template has no single address; the cast picks the instance for lists of int, which is
    // shuffled in place.
    type.StaticMethod("Shuffle", static_cast<void (*)(std::vector<int>&)>(&Shuffle<std::vector<int>>));
}

void AddGeometryMembers(Description<GameUtils>& type) {
    type.StaticMethod("V3RadialClamp", &V3RadialClamp);
    type.StaticMethod("SetV3xyz", &SetV3xyz);
    type.StaticMethod("SetV2xy", &SetV2xy);
    type.StaticMethod("SetLocalPosVals", &SetLocalPosVals);
    type.StaticMethod("SetWorldPosVals", &SetWorldPosVals);
    type.StaticMethod("ScaleRect", &ScaleRect).Defaults(sameAsScaleX);
    type.StaticMethod("MinMaxRect", &MinMaxRect);
    type.StaticMethod("TransformRect", &TransformRect);
    type.StaticMethod("Union", &Union);
}

void AddColorMembers(Description<GameUtils>& type) {
    type.StaticMethod("GetColorHue", &GetColorHue);
    type.StaticMethod("GetColorHSV", [](const Color& color) { return AsList(ToHsv(color)); });
    // Takes a vector, which converts to the span that the C++ function reads.
    type.StaticMethod("GetAverageHue", [](const std::vector<Color>& pixels) { return GetAverageHue(pixels); });
    type.StaticMethod("GetPixelHSVs", [](const std::vector<Color>& pixels) {
        std::vector<std::vector<float>> lists;
        for (const Hsv& hsv : GetPixelHSVs(pixels)) lists.push_back(AsList(hsv));
        return lists;
    });
    type.StaticMethod("ConvertSlimeTextureHSVToColor", &ConvertSlimeTextureHSVToColor);
}

}  // namespace

void GameUtils::DescribeMath(Description<GameUtils>& type) {
    AddNumberMembers(type);
    AddGeometryMembers(type);
    AddColorMembers(type);
}

}  // namespace vantro
