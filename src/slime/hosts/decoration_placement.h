// Spreads decorations evenly, but not regularly, over the part of the sheet that the player sees.
#pragma once

#include <vector>

#include "engine/base/random.h"
#include "slime/simulation/grid.h"

namespace vantro {

// A block of inner vertices, both corners included.
struct GridWindow {
    // What the screen shows, with a margin, given where the sheet's first and last vertex lie in the viewport. The grid
    // must have an inner vertex.
    static GridWindow Visible(const SlimeGrid& grid, Vector2 firstInViewport, Vector2 lastInViewport);

    glm::ivec2 min;
    glm::ivec2 max;
};

struct Placement {
    std::vector<int> vertices;
    int centreSquares = 0;  // How many of the squares held the window's centre.
};

// Cuts the window into `count` squares and picks a vertex in each, row by row.
Placement PlaceDecorations(const SlimeGrid& grid, const GridWindow& window, int count, Random& random);

}  // namespace vantro
