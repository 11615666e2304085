// What floats in a slime, strewn as `Scatter` does: red is where the specks are, green and blue which way they face.
//
//     {"size": 512, "count": 200, "radius": [1, 6], "shape": "ball"}
//
// A "ball" is a bubble of air. A "flake" is flat and leans its own way, so that flakes catch the light in turn.
#include "engine/graphics/bitmap.h"
#include "generators/scatter.h"

namespace vantro::generators {

Bytes specks(const Recipe& recipe) {
    const int size = recipe.Get<int>("size");
    const auto shape = recipe.Get<std::string>("shape");
    if (shape != "ball" && shape != "flake") throw Error("\"shape\" must be \"ball\" or \"flake\"");

    Bitmap picture(size, size, ToColor32({0, 0.5f, 0.5f, 1}));
    Random random(recipe.Get("seed", 1U));
    for (const Spot& spot : Scatter(recipe, size, random)) {
        const Vector2 lean{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        // The facing goes on a pixel beyond the rim, or filtering would bend it there.
        spot.ForEachPixel(size, 1 + 1.5f / spot.radius, [&](size_t pixel, Vector2 offset) {
            const float cover = Clamp01((1 - glm::length(offset)) * spot.radius + 0.5f);
            const Vector2 facing = (shape == "ball" ? offset : lean) / 2.0f + 0.5f;
            picture.pixels[pixel] = ToColor32({cover, facing.x, facing.y, 1});
        });
    }
    return EncodePng(picture);
}

}  // namespace vantro::generators
