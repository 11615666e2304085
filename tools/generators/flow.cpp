/*
 * Traces a point of the stirred picture back to its place in the unstirred sheet. The constructor
 * fixes the waves and whirls once from the recipe; `Source` then applies the whirls in order and
 * the waves after them. Whole-number frequencies and bands let the pattern meet itself at the
 * edges of the unit square.
 */
#include "generators/flow.h"

#include "engine/base/random.h"

namespace vantro {
namespace {

constexpr Vector2 waveFrequencies[] = {{3, 2}, {-2, 3}, {2, -1}, {1, 2}, {1, 0}, {0, 1}};
// Steps of this size leave no two points close together, however many are taken.
constexpr Vector2 evenStep(0.7549f, 0.5698f);

}  // namespace

// Beyond 0.5 a whirl would still be turning where its wrapped offset jumps, which would tear the
// sheet.
Flow::Flow(const Recipe& recipe) : reach_(std::min(recipe.Get("reach", 0.3f), 0.5f)) {
    const auto [across, up] = recipe.Get<std::array<int, 2>>("bands");
    bands_ = Vector2(across, up);

    Random random(recipe.Get("seed", 1U));
    const float warp = recipe.Get("warp", 0.0f);
    for (const Vector2& frequency : waveFrequencies) {
        // Swaying along its own crests, a wave shears the sheet and never folds it over.
        const Vector2 sway = Vector2(-frequency.y, frequency.x) * warp / glm::dot(frequency, frequency);
        waves_.push_back({frequency, sway, random.Fraction()});
    }

    Vector2 centre(0.5f);
    for (int i = 0; i < recipe.Get("whirls", 0); ++i) {
        whirls_.push_back({centre, recipe.Get<float>("twist") * random.Range(0.7f, 1.0f) * (i % 2 ? -1.0f : 1.0f)});
        centre = glm::fract(centre + evenStep);
    }
}

Vector2 Flow::Source(Vector2 point) const {
    for (const Whirl& whirl : whirls_) {
        // Measured from the nearest repeat of the centre: 0.9 seen from 0.1 is -0.2, not 0.8.
        const Vector2 offset = glm::fract(point - whirl.centre + 0.5f) - 0.5f;
        const float within = 1 - glm::dot(offset, offset) / (reach_ * reach_);
        if (within <= 0) continue;
        // The cube fades the turn out smoothly towards the rim: at half the reach `within` is
        // 0.75, leaving 42% of the twist.
        const float angle = whirl.twist * within * within * within;
        point += offset * (std::cos(angle) - 1) + Vector2(-offset.y, offset.x) * std::sin(angle);
    }
    for (const Wave& wave : waves_) point += wave.sway * SinTurns(glm::dot(point, wave.frequency) + wave.phase);
    return point;
}

float Flow::Patches(Vector2 source, float variant) {
    return (SinTurns(2 * source.x - source.y + 0.37f * variant) + SinTurns(source.x + 3 * source.y + 0.61f * variant)) /
           2;
}

}  // namespace vantro
