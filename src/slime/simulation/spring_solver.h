// Relaxes every spring of a sheet once.
//
// The slime's feel comes from the order: vertex by vertex from the middle outward, each spring seeing what the earlier
// ones did. Followed to the letter, that is one long chain of square roots, each waiting for the last. But two springs
// that share no vertex can change places without changing a bit of the result. So the order is worked out once, as
// levels: a spring's level is one above that of the last spring before it to touch either of its ends. The springs of
// a level are independent, and are relaxed four at a time.
#pragma once

#include <span>
#include <vector>

#include "slime/simulation/float4.h"
#include "slime/simulation/grid.h"
#include "slime/simulation/vector_data.h"

namespace vantro {

class SpringSolver {
public:
    SpringSolver() = default;
    // Takes the active springs as they are now. `middle` is the vertex to begin with, and must be on the grid.
    SpringSolver(const SlimeGrid& grid, glm::ivec2 middle, std::span<const VectorData> vertices);

    glm::ivec2 Middle() const { return middle_; }

    // Each end closes `stiffness` of the spring's error, and springs rest at `slack` times their length.
    void Relax(std::span<Vector3> positions, std::span<VectorData> vertices, float stiffness, float slack);

private:
    static constexpr int lanes = 4;

    // Springs without a vertex in common.
    struct Batch {
        int from[lanes];
        int to[lanes];
        Float4 restDistance;
        Float4 strength;
    };

    // A vertex while it is worked on.
    struct Node {
        Float4 position;
        Float4 velocity;
        Mask4 freeAxes;

        void Push(Float4 correction) {
            position += Masked(correction, freeAxes);
            velocity += correction;
        }
    };

    void Load(std::span<const Vector3> positions, std::span<const VectorData> vertices);
    void Store(std::span<Vector3> positions, std::span<VectorData> vertices) const;

    glm::ivec2 middle_{};
    std::vector<Batch> batches_;
    std::vector<Node> nodes_;  // One for each vertex, and a spare one for the unused lanes of a batch.
};

}  // namespace vantro
