// A texture on the slime that is painted by stirring. Its colours are kept as floats, so that faint strokes add up.
#pragma once

#include <algorithm>
#include <vector>

#include "slime/hosts/slimer.h"
#include "slime/records/resource_folders.h"

namespace vantro {

class SlimePainting {
public:
    static constexpr int side = userTextureSide;
    static constexpr int sourceSide = 512;  // Of the textures of the activities' slimes.

    // Gives the slime a copy of its material that shows a scaled copy of `picture`.
    SlimePainting(Slimer& slimer, Texture& picture);

    // Where a screen point lies on the slime: from 0 to 1 across its bounds, and beyond that outside them.
    static Vector2 ShareAt(const Slimer& slimer, Vector2 screenPoint);
    // The slime's first finger, unless that began on the UI.
    static const Finger* StirringFinger();

    // Calls `blend(color, index, depth)` for each texel of a disc, and shows the result. `depth` is the squared radius
    // less the squared distance from the centre.
    template <class Blend>
    void Stamp(Vector2 share, int radius, Blend blend) {
        const glm::ivec2 centre = TexelAt(share);
        for (int y = std::max(0, centre.y - radius); y < std::min(side, centre.y + radius + 1); ++y) {
            for (int x = std::max(0, centre.x - radius); x < std::min(side, centre.x + radius + 1); ++x) {
                const int depth = radius * radius - (x - centre.x) * (x - centre.x) - (y - centre.y) * (y - centre.y);
                const int index = x + y * side;
                if (depth >= 0) blend(pixels_[index], index, static_cast<float>(depth));
            }
        }
        Upload();
    }

private:
    static glm::ivec2 TexelAt(Vector2 share);
    void Upload();

    Ref<Texture2D> texture_;
    std::vector<Color> pixels_;
};

}  // namespace vantro
