// The colours of a slime: stripes stirred by a `Flow`, whose keys it shares.
//
//     {"colors": ["#FF70B0", "#FFA0D0"], "bands": [2, 3], "warp": 0.05}
//
//     "colors"   those that one band runs through, back to the first; they may be see-through
//     "edge"     the share of each stripe in which it blends into the next: 1 by default
//     "streaks"  the strength of fine pale lines along the stripes
//     "drift"    how much the stripes swell and thin
#include "engine/graphics/bitmap.h"
#include "generators/flow.h"

namespace vantro::generators {
namespace {

// What the colouring games expect of a slime's texture.
constexpr int size = 512;

Color Stripe(const std::vector<Color>& colors, float band, float edge) {
    const float place = Repeat(band, 1) * static_cast<float>(colors.size());
    const auto index = static_cast<size_t>(place);
    const float blend = glm::smoothstep(0.5f - edge / 2, 0.5f + edge / 2, glm::fract(place));
    return Lerp(colors[index % colors.size()], colors[(index + 1) % colors.size()], blend);
}

}  // namespace

Bytes marble(const Recipe& recipe) {
    const Flow flow(recipe);
    const auto colors = recipe.Get<std::vector<Color>>("colors");
    if (colors.empty()) throw Error("\"colors\" is empty");
    const float edge = recipe.Get("edge", 1.0f);
    const float streaks = recipe.Get("streaks", 0.0f);
    const float drift = recipe.Get("drift", 0.2f);

    Bitmap picture(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vector2 source = flow.Source((Vector2(x, y) + 0.5f) / float{size});
            const float band = flow.Band(source) + drift * Flow::Patches(source, 1);
            const Color color = Stripe(colors, band, edge);
            const float line =
                Clamp01(SinTurns(5 * band) * SinTurns(2 * band + 0.2f)) * Clamp01(Flow::Patches(source, 2));
            picture.At(x, y) = ToColor32(Lerp(color, Color::white.WithAlpha(color.a), streaks * line));
        }
    }
    return EncodePng(picture);
}

}  // namespace vantro::generators
