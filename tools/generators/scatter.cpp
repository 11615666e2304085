/*
 * Strews spots by trying random places and dropping those that collide, on a picture whose
 * distances and pixel indices both wrap at the edges.
 */
#include "generators/scatter.h"

namespace vantro {

void Spot::ForEachPixel(int size, float reach, const std::function<void(size_t, Vector2)>& visit) const {
    const int span = std::min(CeilToInt(radius * reach) + 1, size / 2);
    const glm::ivec2 middle(centre);
    for (int y = middle.y - span; y <= middle.y + span; ++y) {
        for (int x = middle.x - span; x <= middle.x + span; ++x) {
            const Vector2 offset = (Vector2(x, y) - centre) / radius;
            // Adding size keeps the remainder from being negative: with size 256, x = -3 gives
            // 253.
            if (glm::length(offset) < reach) visit((y + size) % size * size + (x + size) % size, offset);
        }
    }
}

std::vector<Spot> Scatter(const Recipe& recipe, int size, Random& random) {
    const auto [smallest, largest] = recipe.Get<std::array<float, 2>>("radius");
    if (smallest <= 0 || largest < smallest) throw Error("\"radius\" must be two growing numbers above 0");
    const auto side = static_cast<float>(size);

    std::vector<Spot> spots;
    for (int left = recipe.Get<int>("count"); left > 0; --left) {
        // The fourth power favours small radii: for 1 to 6, a fraction of 0.5 gives 1.3125.
        const Spot spot{{random.Range(0.0f, side), random.Range(0.0f, side)},
                        Lerp(smallest, largest, std::pow(random.Fraction(), 4.0f))};
        const auto touches = [&](const Spot& other) {
            // The shorter way round counts: x = 5 and x = 250 of 256 are 11 apart.
            const Vector2 apart = glm::abs(spot.centre - other.centre);
            return glm::length(glm::min(apart, side - apart)) < spot.radius + other.radius + 2;
        };
        // A rejected spot still uses up one try, so the loop ends.
        if (std::ranges::none_of(spots, touches)) spots.push_back(spot);
    }
    return spots;
}

}  // namespace vantro
