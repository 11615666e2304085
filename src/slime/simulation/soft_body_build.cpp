/*
 * Builds a body at rest and later adjusts its size and the solver's middle. Build lays the
 * vertices on a shallow dome, ties them with springs measured there, ripples the rest shape and
 * only then fills the current positions, the solver and the surface data. Random pokes come last
 * and change velocities alone. Recalibrate keeps the shape and the springs' measured lengths.
 */
#include "slime/simulation/bubbles.h"
#include "slime/simulation/soft_body.h"
#include "slime/simulation/surface.h"

namespace vantro {
namespace {

constexpr float domeRadius = 0.6f;  // As a share of the sheet's width.
constexpr float domeFlattening = 0.01f;
constexpr float rippleDepth = 0.2f;
constexpr float rippleCellsPerRadian = 10;

constexpr int initialPokeCount = 60;
constexpr float strongestInitialPoke = 0.2f;

// Springs to the next vertex hold the sheet together; weaker ones to the next but one keep it from creasing.
struct SpringPattern {
    int right;
    int up;
    float strength;
};
// The offsets point only right and up, so each pair is tied once, from its lower left end.
constexpr SpringPattern springPatterns[] = {{1, 0, 1}, {0, 1, 1}, {1, 1, 1}, {2, 0, 0.7f}, {0, 2, 0.7f}, {2, 2, 0.7f}};

template <class Action>
void ForEachVertex(const SlimeGrid& grid, Action action) {
    for (int y = 0; y < grid.meshYPointCount; ++y) {
        for (int x = 0; x < grid.meshXPointCount; ++x) action(x, y);
    }
}

Vector3 PointOnDome(const SlimeGrid& grid, int x, int y) {
    const Vector2 counts(grid.meshXPointCount, grid.meshYPointCount);
    const Vector2 size(grid.xSize, grid.ySize);
    const Vector2 fromMiddle(glm::ivec2(x, y) - grid.Middle());
    const float radius = domeRadius * counts.x;
    // Toward the corners the distance can exceed the radius, and the clamp keeps the root real. On
    // a sheet of 41 by 41 points the radius is 24.6: the middle has that height, while a corner,
    // about 28.3 away, has 0.
    const float height = std::sqrt(std::max(0.0f, radius * radius - glm::dot(fromMiddle, fromMiddle)));
    // Negative depth bulges toward the viewer. At a width of 10 the middle of that sheet rises by
    // only 0.06.
    return {size * Vector2(x, y) / (counts - 1.0f) - size / 2.0f, -domeFlattening * size.x * height / counts.x};
}

VectorData TieVertex(const SoftBody& body, int x, int y) {
    const SlimeGrid& grid = body.grid;
    VectorData vertex{.isPermanentlyFixed = grid.IsBorder(x, y)};
    vertex.childBubbles.reserve(bubbleRingSize);  // So that no step has to.
    vertex.constraints.reserve(std::size(springPatterns));
    for (const auto& [right, up, strength] : springPatterns) {
        // Without this check an offset past the right edge would wrap to the next row: with 41
        // columns, vi(41, 0) is the vertex at (0, 1).
        if (!grid.Contains(x + right, y + up)) continue;
        const int other = grid.vi(x + right, y + up);
        vertex.AddConstraint(other, glm::distance(body.origPos[grid.vi(x, y)], body.origPos[other]), strength);
    }
    return vertex;
}

float Ripple(int x, int y) {
    return rippleDepth * std::sin(static_cast<float>(x + y) / rippleCellsPerRadian);
}

void AddInitialForces(SoftBody& body, Random& random) {
    for (int poke = 0; poke < initialPokeCount; ++poke) {
        // The depth is drawn before the spot, even when there is no spot, so swapping the two
        // changes what a given random sequence produces.
        const float depth = random.Range(-strongestInitialPoke, strongestInitialPoke);
        if (const auto spot = PickInnerSpot(body.grid, random)) Poke(body, *spot, {0, 0, depth});
    }
}

}  // namespace

void Build(SoftBody& body, const SlimeGrid& grid, const SlimeTunables& tunables, Random& random) {
    grid.RequireUsable();
    // The new value is put together before it is assigned, so the old speed is still there to be
    // carried over. All other state starts afresh.
    body = {.grid = grid, .currentPhysicsSpeed = body.currentPhysicsSpeed};

    ForEachVertex(grid, [&](int x, int y) { body.origPos.push_back(PointOnDome(grid, x, y)); });
    body.vecData.reserve(grid.VertexCount());
    // Needs every rest position in place, because a spring reaches vertices that come later in the
    // list.
    ForEachVertex(grid, [&](int x, int y) { body.vecData.push_back(TieVertex(body, x, y)); });
    // The ripple comes after the springs have been measured, so a new slime is a little strained and settles.
    ForEachVertex(grid, [&](int x, int y) { body.origPos[grid.vi(x, y)].z += Ripple(x, y); });

    body.meshPointPos = body.prevPos = body.origPos;
    // The solver is made from the constraints, so it has to follow the tying of all vertices.
    body.springs = SpringSolver(grid, grid.Middle(), body.vecData);
    body.normals.resize(grid.VertexCount());
    body.uvs.resize(grid.VertexCount());
    UpdateNormals(body);
    Refract(body, tunables.refractionLevel);

    if (tunables.applyInitialForces) AddInitialForces(body, random);
}

void Recalibrate(SoftBody& body, Vector2 size, glm::ivec2 middle) {
    SlimeGrid& grid = body.grid;
    grid.xSize = size.x;
    grid.ySize = size.y;
    // Rebuilds the solver only if the middle really changes; a new size alone leaves it as it is.
    if (middle != body.springs.Middle() && grid.Contains(middle.x, middle.y)) {
        body.springs = SpringSolver(grid, middle, body.vecData);
    }
}

}  // namespace vantro
