/*
 * Describes gradients and their keys to the reflection system and evaluates a gradient at a given
 * time.
 */
#include "engine/graphics/color_gradient.h"

#include "engine/reflect/describe.h"

namespace vantro {

void GradientKey::Describe(Description<GradientKey>& type) {
    type.Name("VantroEngine.GradientKey");
    type.Constructor([](float time, const Color& color) { return GradientKey{time, color}; });
    type.Field("time", &GradientKey::time);
    type.Field("color", &GradientKey::color);
}

void ColorGradient::Describe(Description<ColorGradient>& type) {
    type.Name("VantroEngine.ColorGradient");
    type.Constructor<>();
    type.Field("keys", &ColorGradient::keys);
    type.Method("Evaluate", &ColorGradient::Evaluate);
}

Color ColorGradient::Evaluate(float time) const {
    const GradientKey* before = nullptr;
    const GradientKey* after = nullptr;
    for (const GradientKey& key : keys) {
        if (key.time <= time) {
            // Of keys at the same time, the last counts from that time on and the first counts
            // before it, so red then blue at 0.5 makes a hard step from red to blue.
            if (!before || key.time >= before->time) before = &key;
        } else if (!after || key.time < after->time) {
            after = &key;
        }
    }
    if (!before) return after ? after->color : Color::white;
    if (!after) return before->color;
    // The later key is strictly after the earlier one, so their distance is not zero.
    return Lerp(before->color, after->color, InverseLerp(before->time, after->time, time));
}

}  // namespace vantro
