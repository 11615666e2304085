// A colour that changes along 0..1.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/reflect/object.h"

namespace vantro {

struct GradientKey {
    static void Describe(Description<GradientKey>& type);

    float time = 0;
    Color color = Color::white;
};

struct ColorGradient {
    static void Describe(Description<ColorGradient>& type);

    std::vector<GradientKey> keys;  // In any order.

    // Blends the keys on either side; beyond the outermost it is that key's colour, and without keys white.
    Color Evaluate(float time) const;
};

}  // namespace vantro
