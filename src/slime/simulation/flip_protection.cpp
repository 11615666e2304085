/*
 * Flattens the six neighbours into a ring of edges in the xy plane and checks a dragged vertex
 * against it in up to two stages. ProtectFromFlip first shortens the move at each edge's line,
 * then may refuse it if a triangle would still be turned over. Which stages run depends on the
 * level, and Med runs both.
 */
#include "slime/simulation/flip_protection.h"

#include <algorithm>
#include <array>

namespace vantro {
namespace {

constexpr float shareOfWayToEdge = 0.9f;

struct Edge {
    Vector2 first;
    Vector2 second;
};

std::array<Edge, 6> RingOf(const Neighbours& n) {
    return {{{n.right, n.down},
             {n.down, n.downLeft},
             {n.downLeft, n.left},
             {n.left, n.up},
             {n.up, n.upRight},
             {n.upRight, n.right}}};
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

bool IsOnTheWay(float value, float from, float to) {
    return (from <= value && value < to) || (to < value && value <= from);
}

// Stops a move just short of the endless line through `edge`, if it would cross that line.
Vector2 StopShortOf(const Edge& edge, Vector2 from, Vector2 to) {
    const Vector2 back = from - to;
    const Vector2 along = edge.first - edge.second;
    const float determinant = Cross(back, along);
    if (determinant == 0) return to;

    // With from at x = 0, to at x = 2 and a vertical edge at x = 1, the crossing is at 1 and the
    // vertex stops at 0.9.
    const Vector2 crossing = (Cross(from, to) * along - back * Cross(edge.first, edge.second)) / determinant;
    const int axis = from.x != to.x ? 0 : 1;
    return IsOnTheWay(crossing[axis], from[axis], to[axis]) ? from + shareOfWayToEdge * (crossing - from) : to;
}

// The ring runs clockwise, so an unfolded triangle gives a negative product: right (1, 0) and down
// (0, -1) around the origin give -1. A flat one gives 0 and passes.
bool IsFolded(const Edge& edge, Vector2 apex) {
    return Cross(edge.first - apex, edge.second - apex) > 0;
}

}  // namespace

Vector3 ProtectFromFlip(const Vector3& from, Vector3 to, const Neighbours& around, FlipProtectionLevel level) {
    using enum FlipProtectionLevel;
    const std::array<Edge, 6> ring = RingOf(around);
    if (level >= Low && level <= Med) {
        // Each edge works on the move as the edges before it have left it.
        for (const Edge& edge : ring) to = {StopShortOf(edge, from, to), to.z};
    }
    // A refusal returns the old depth too, so the dent is lost along with the drag.
    const bool refused =
        level >= Med && std::ranges::any_of(ring, [&](const Edge& edge) { return IsFolded(edge, to); });
    return refused ? from : to;
}

}  // namespace vantro
