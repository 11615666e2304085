// The folds of a slime as a normal map, stirred by a `Flow`, whose keys it shares. Alpha is 1 on the crests and sinks
// in the valleys, where the slime's colour deepens.
//
//     {"size": 768, "bands": [4, 6], "warp": 0.05, "steepness": 0.8}
//
//     "steepness"  about the slope of a fold's flanks
//     "softness"   how wide the crease between two folds is, from 0.05 to 1
//     "streaks"    the slope of fine ridges along the folds
//     "swell"      the slope of broad hills under it all
//     "blisters"   bubbles that lift the skin, as `Scatter` takes them
#include "engine/graphics/bitmap.h"
#include "generators/flow.h"
#include "generators/scatter.h"

namespace vantro::generators {
namespace {

// Heights are in pixels, so that a difference between neighbours is a slope.
struct Terrain {
    int size = 0;
    std::vector<float> heights;
    std::vector<float> crests;

    float Height(int x, int y) const { return heights[(y + size) % size * size + (x + size) % size]; }
};

// Round ropes side by side, from 0 in the crease to 1 on top.
float Rope(float band, float softness) {
    const float arch = SinTurns(band / 2);
    return (std::sqrt(arch * arch + softness * softness) - softness) / (std::sqrt(1 + softness * softness) - softness);
}

Terrain Fold(const Recipe& recipe) {
    const Flow flow(recipe);
    const int size = recipe.Get<int>("size");
    Bitmap::RequireSize(size, size);
    const auto side = static_cast<float>(size);
    const float ropeWidth = side / std::max(std::hypot(flow.Band({1, 0}), flow.Band({0, 1})), 1.0f);
    const float ropeHeight = recipe.Get<float>("steepness") * ropeWidth / pi;
    const float streakHeight = recipe.Get("streaks", 0.0f) * ropeWidth / (8 * pi);
    const float swellHeight = recipe.Get("swell", 0.0f) * side / (5 * pi);
    const float softness = recipe.Get("softness", 0.25f);

    Terrain terrain{size, {}, {}};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vector2 point = (Vector2(x, y) + 0.5f) / side;
            const Vector2 source = flow.Source(point);
            const float band = flow.Band(source) + 0.45f * Flow::Patches(source, 1);
            // Creases fade in and out, as where two folds have melted together.
            const float crease = (1 - Rope(band, softness)) * glm::smoothstep(-1.6f, 0.5f, Flow::Patches(source, 3));
            const float streak = SinTurns(4 * band) * glm::smoothstep(-0.3f, 1.0f, Flow::Patches(source, 2));
            terrain.heights.push_back(swellHeight * Flow::Patches(point, 4) - ropeHeight * crease +
                                      streakHeight * streak);
            terrain.crests.push_back(1 - crease);
        }
    }
    return terrain;
}

void RaiseBlisters(Terrain& terrain, const Recipe& blisters, Random& random) {
    constexpr float height = 0.42f;  // In radii.
    for (const Spot& spot : Scatter(blisters, terrain.size, random)) {
        spot.ForEachPixel(terrain.size, 1, [&](size_t pixel, Vector2 offset) {
            const float dome = std::pow(1 - glm::dot(offset, offset), 1.5f);
            terrain.heights[pixel] += height * spot.radius * dome;
            terrain.crests[pixel] = Lerp(terrain.crests[pixel], 1.0f, dome);
        });
    }
}

}  // namespace

Bytes relief(const Recipe& recipe) {
    Terrain terrain = Fold(recipe);
    Random random(recipe.Get("seed", 1U));
    if (recipe.Has("blisters")) RaiseBlisters(terrain, Recipe(recipe.Get<Json>("blisters").dump()), random);

    Bitmap picture(terrain.size, terrain.size);
    for (int y = 0; y < terrain.size; ++y) {
        for (int x = 0; x < terrain.size; ++x) {
            const Vector3 normal = glm::normalize(Vector3(terrain.Height(x - 1, y) - terrain.Height(x + 1, y),
                                                          terrain.Height(x, y - 1) - terrain.Height(x, y + 1), 2));
            const Vector3 texel = normal / 2.0f + 0.5f;
            picture.At(x, y) = ToColor32({texel.x, texel.y, texel.z, terrain.crests[y * terrain.size + x]});
        }
    }
    return EncodePng(picture);
}

}  // namespace vantro::generators
