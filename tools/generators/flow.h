// A sheet that has been stirred: straight bands, bent by waves and wound up by whirls. A colour picture and a relief
// with the same flow have their streaks along the same folds. All of it repeats beyond the unit square.
//
//     "seed"    chooses the waves and where the whirls lie
//     "bands"   how many cross the picture in x and in y; whole numbers
//     "warp"    how far the waves bend them
//     "whirls"  how many, with "twist" in radians and "reach" as a share of the picture
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "generators/recipe.h"

namespace vantro {

class Flow {
public:
    explicit Flow(const Recipe& recipe);

    // Where what now lies at `point` was before the stirring.
    Vector2 Source(Vector2 point) const;
    // Grows by one from each band to the next.
    float Band(Vector2 source) const { return glm::dot(source, bands_); }
    // From -1 to 1, in a few soft patches. Each `variant` has them elsewhere.
    static float Patches(Vector2 source, float variant);

private:
    struct Wave {
        Vector2 frequency;
        Vector2 sway;
        float phase;
    };
    struct Whirl {
        Vector2 centre;
        float twist;
    };

    Vector2 bands_;
    float reach_;
    std::vector<Wave> waves_;
    std::vector<Whirl> whirls_;
};

// The sine of whole turns.
inline float SinTurns(float turns) {
    return std::sin(2 * pi * turns);
}

}  // namespace vantro
