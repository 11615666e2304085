#include "engine/scene/tween/ease.h"

#include <cmath>

#include "engine/base/math.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float pull = 1.70158f;  // Goes back by a tenth of the way.
    return t * t * ((pull + 1) * t - pull);
}

float Elastic(float t) {
    constexpr float period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
}

// Three hops of a ball, each twice as long as the last, and the rise of a fourth.
float Bounce(float t) {
    constexpr float lastRise = 4.0f / 11;
    float start = 0;
    float rise = lastRise / 8;
    while (rise < lastRise && t > start + 2 * rise) {
        start += 2 * rise;
        rise *= 2;
    }
    return (Quad(rise) - Quad(t - start - rise)) / Quad(lastRise);
}

// The In form of each family; the other two are made by mirroring it.
constexpr float (*families[])(float) = {Sine, Quad, Cubic, Back, Elastic, Bounce};
enum Form { In, Out, InOut, formCount };

}  // namespace

void Describe(Description<Ease>& type) {
    using enum Ease;
    type.Name("VantroEngine.Ease");
    type.Enumerators({{"Linear", Linear}});
    type.Enumerators({{"InSine", InSine}, {"OutSine", OutSine}, {"InOutSine", InOutSine}});
    type.Enumerators({{"InQuad", InQuad}, {"OutQuad", OutQuad}, {"InOutQuad", InOutQuad}});
    type.Enumerators({{"InCubic", InCubic}, {"OutCubic", OutCubic}, {"InOutCubic", InOutCubic}});
    type.Enumerators({{"InBack", InBack}, {"OutBack", OutBack}, {"InOutBack", InOutBack}});
    type.Enumerators({{"InElastic", InElastic}, {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic}});
    type.Enumerators({{"InBounce", InBounce}, {"OutBounce", OutBounce}, {"InOutBounce", InOutBounce}});
}

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    if (ease == Ease::Linear || t == 0 || t == 1) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto curve = families[index / formCount];
    switch (index % formCount) {
        case In:
            return curve(t);
        case Out:
            return 1 - curve(1 - t);
        default:
            return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
    }
}

}  // namespace vantro
