/*
 * Groups a sheet's springs into batches of four in the constructor, and replays those batches in
 * the same order at each Relax. Relax copies the vertices into nodes, lets every batch push its
 * nodes, and copies the nodes back. Positions, velocities and pins are thus read afresh each time,
 * while the springs stay as the constructor found them. Both spans must hold as many vertices as
 * it was given.
 */
#include "slime/simulation/spring_solver.h"

#include <algorithm>

namespace vantro {
namespace {

struct Spring {
    int from;
    Constraint constraint;
};
using Level = std::vector<Spring>;

// Counts down from `middle` to 0, and then up from beyond `middle`.
int Outward(int middle, int count) {
    // With `middle` 2, the counts 0 to 4 give 2, 1, 0, 3, 4.
    return count <= middle ? middle - count : count;
}

std::vector<Level> SortIntoLevels(const SlimeGrid& grid, glm::ivec2 middle, std::span<const VectorData> vertices) {
    std::vector<Level> levels;
    std::vector<size_t> freeFromLevel(vertices.size());
    for (int row = 0; row < grid.meshYPointCount; ++row) {
        for (int column = 0; column < grid.meshXPointCount; ++column) {
            const int from = grid.vi(Outward(middle.x, column), Outward(middle.y, row));
            for (const Constraint& constraint : vertices[from].constraints) {
                if (!constraint.isActive) continue;
                // Springs a-b, b-c and d-e, in this order, get the levels 0, 1 and 0. No entry is
                // ever above levels.size(), so adding one level is enough.
                const size_t level = std::max(freeFromLevel[from], freeFromLevel[constraint.i]);
                if (level == levels.size()) levels.emplace_back();
                levels[level].push_back({from, constraint});
                freeFromLevel[from] = freeFromLevel[constraint.i] = level + 1;
            }
        }
    }
    return levels;
}

// A sticky bubble keeps its depth, but slides along with the sheet.
Mask4 FreeAxesOf(const VectorData& vertex) {
    if (!vertex.isCurrentlyFixed) return Mask4{-1, -1, -1, 0};
    return vertex.isBubble ? Mask4{-1, -1, 0, 0} : Mask4{};
}

}  // namespace

SpringSolver::SpringSolver(const SlimeGrid& grid, glm::ivec2 middle, std::span<const VectorData> vertices)
    : middle_(middle), nodes_(vertices.size() + 1) {
    const int spare = static_cast<int>(vertices.size());
    // A level of 6 springs leaves two lanes of its second batch on the spare node. Both their ends
    // are that node, so their length is 0 and they push nothing.
    const Batch unused{.from = {spare, spare, spare, spare}, .to = {spare, spare, spare, spare}};
    for (const Level& level : SortIntoLevels(grid, middle, vertices)) {
        for (size_t i = 0; i < level.size(); ++i) {
            const size_t lane = i % lanes;
            Batch& batch = lane == 0 ? batches_.emplace_back(unused) : batches_.back();
            batch.from[lane] = level[i].from;
            batch.to[lane] = level[i].constraint.i;
            batch.restDistance[lane] = level[i].constraint.restDistance;
            batch.strength[lane] = level[i].constraint.strength;
        }
    }
}

void SpringSolver::Relax(std::span<Vector3> positions, std::span<VectorData> vertices, float stiffness, float slack) {
    Load(positions, vertices);
    Node* const nodes = nodes_.data();
    for (const Batch& batch : batches_) {
        const auto spanOf = [&](int lane) { return nodes[batch.to[lane]].position - nodes[batch.from[lane]].position; };
        // All four spans are read before the first push, which is right only because the lanes
        // share no vertex.
        const Float4 spans[lanes] = {spanOf(0), spanOf(1), spanOf(2), spanOf(3)};
        const Float4 length = Lengths(spans[0], spans[1], spans[2], spans[3]);
        const Float4 strain = 1 - batch.restDistance * slack / length;
        // The division by a length of 0 gives no usable strain, so the mask makes that pull 0.
        // Else, with length 2, rest 1, slack 1, strength 1 and stiffness 0.49, the pull is 0.245
        // and each free end moves 0.49.
        const Float4 pull = Masked(batch.strength * stiffness * strain, length > 0);
#pragma GCC unroll 4
        for (int lane = 0; lane < lanes; ++lane) {
            const Float4 correction = spans[lane] * pull[lane];
            nodes[batch.from[lane]].Push(correction);
            nodes[batch.to[lane]].Push(-correction);
        }
    }
    Store(positions, vertices);
}

void SpringSolver::Load(std::span<const Vector3> positions, std::span<const VectorData> vertices) {
    for (size_t i = 0; i < vertices.size(); ++i) {
        nodes_[i] = {Widen(positions[i]), Widen(vertices[i].velocity), FreeAxesOf(vertices[i])};
    }
}

void SpringSolver::Store(std::span<Vector3> positions, std::span<VectorData> vertices) const {
    for (size_t i = 0; i < vertices.size(); ++i) {
        positions[i] = Narrow(nodes_[i].position);
        // Push adds to the velocity of pinned nodes too. That sum is dropped here, so they keep
        // the velocity they came with.
        if (!vertices[i].isCurrentlyFixed) vertices[i].velocity = Narrow(nodes_[i].velocity);
    }
}

}  // namespace vantro
