// The keyed course of one described property: a number, a vector or a colour.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/scene/tween/ease.h"

namespace vantro {

struct AnimationCurve {
    static void Describe(Description<AnimationCurve>& type);

    std::string path = ".";  // From the animated object.
    std::string component = "Transform";
    std::string property;
    // In order of time. Each is a time in seconds followed by the value's numbers: [0.2, 1, 1.5, 1].
    std::vector<std::vector<float>> keys;
    Ease ease = Ease::InOutSine;  // From each key to the next.

    float Length() const;
    // Raises an `Error` when there is no such property, or the keys do not suit it.
    void Apply(Transform& root, float time) const;
};

}  // namespace vantro
