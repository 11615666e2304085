/*
 * Works out which grid vertices the decorations of a slime go on. GridWindow::Visible turns the
 * screen's edges into a range of vertices, and PlaceDecorations cuts that range into squares, row
 * by row, with one random vertex picked in each.
 */
#include "slime/hosts/decoration_placement.h"

namespace vantro {
namespace {

// In cells. What lies just off the screen is soon dragged onto it.
constexpr Vector2 windowMargin(2, 1);
// However few decorations there are, one lies this close to the middle of the screen.
constexpr float centreReach = 3;

glm::ivec2 NearestWithin(Vector2 point, glm::ivec2 min, glm::ivec2 max) {
    return glm::clamp(glm::ivec2(RoundToInt(point.x), RoundToInt(point.y)), min, max);
}

// The lower edges are left out and the upper ones included, so a point on a shared edge belongs to
// one square only.
bool Holds(Vector2 corner, float side, Vector2 point) {
    return corner.x < point.x && point.x <= corner.x + side && corner.y < point.y && point.y <= corner.y + side;
}

Vector2 PickInSquare(Vector2 corner, float side, Random& random) {
    // Picks stop one cell short of the far edge, which keeps neighbours apart: with a side of 5
    // the offsets run from 0 to 4. A side of 1 or less leaves no room to choose.
    if (side <= 1) return corner;
    const float x = random.Range(0.0f, side - 1);
    const float y = random.Range(0.0f, side - 1);
    return corner + Vector2(x, y);
}

}  // namespace

GridWindow GridWindow::Visible(const SlimeGrid& grid, Vector2 firstInViewport, Vector2 lastInViewport) {
    const glm::ivec2 cells(grid.meshXPointCount - 1, grid.meshYPointCount - 1);
    const auto vertexAt = [&](float viewport, Vector2 margin) {
        // Inverts the line from grid to viewport. With 100 cells across, from -0.5 to 1.5, the
        // screen's edges fall at 25 and 75, and the margin widens that to 23 and 77.
        const Vector2 inCells = (viewport - firstInViewport) * Vector2(cells) / (lastInViewport - firstInViewport);
        return NearestWithin(inCells + margin, {1, 1}, cells - 1);
    };
    const glm::ivec2 bottomLeft = vertexAt(0, -windowMargin);
    const glm::ivec2 topRight = vertexAt(1, windowMargin);
    return {glm::min(bottomLeft, topRight), glm::max(bottomLeft, topRight)};
}

Placement PlaceDecorations(const SlimeGrid& grid, const GridWindow& window, int count, Random& random) {
    if (count <= 0) return {};
    const glm::ivec2 size = window.max - window.min;
    const Vector2 centre((window.min + window.max) / 2);
    // The side that gives each decoration an equal share of the area: 40 by 90 cells for 36
    // decorations make squares of 10, four to a row.
    const float side = std::sqrt(static_cast<float>(size.x * size.y) / static_cast<float>(count));

    Placement placement;
    Vector2 corner(window.min);
    for (int i = 0; i < count; ++i) {
        const bool isCentre = Holds(corner, side, centre);
        const Vector2 point =
            isCentre ? PickInSquare(glm::max(corner, centre - centreReach), std::min(side, 2 * centreReach), random)
                     : PickInSquare(corner, side, random);
        // Rows can run past the window when the squares do not fit evenly, and the clamp brings
        // those points back to its edge.
        const glm::ivec2 vertex = NearestWithin(point, window.min, window.max);
        placement.vertices.push_back(grid.vi(vertex.x, vertex.y));
        placement.centreSquares += isCentre;

        const bool isRowFull = corner.x + 2 * side > static_cast<float>(window.max.x);
        corner = isRowFull ? Vector2(window.min.x, corner.y + side) : Vector2(corner.x + side, corner.y);
    }
    return placement;
}

}  // namespace vantro
