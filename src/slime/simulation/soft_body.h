// The slime itself: a sheet of vertices on springs, pinned at its border, that fingers drag and dent. It is plain data
// and functions, and knows no scene, sound or graphics: a host tells each step what the player does, and is told in
// turn what there is to hear.
//
// Depth is z, negative toward the viewer. Time is counted in steps, one to a frame.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "slime/simulation/grid.h"
#include "slime/simulation/spring_solver.h"
#include "slime/simulation/tunables.h"
#include "slime/simulation/vector_data.h"

namespace vantro {

struct SoftBody {
    bool IsBuilt() const { return !vecData.empty(); }

    SlimeGrid grid;  // With the counts of the last build. Each list below has an entry for every vertex of it.

    std::vector<Vector3> origPos;       // The shape at rest.
    std::vector<Vector3> meshPointPos;  // The shape now.
    std::vector<Vector3> prevPos;       // The shape before the latest pass over it.
    std::vector<VectorData> vecData;
    SpringSolver springs;

    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;          // Written only by refraction.
    bool isRefractionChanged = false;  // Refraction was on when `uvs` was last written.

    // Eases toward the tunable `physicsSpeed`. It outlasts a rebuild.
    float currentPhysicsSpeed = 1;
};

// A finger's way since the last step, in the body's space.
struct FingerStroke {
    Vector3 from;
    Vector3 to;
    bool isLifting = false;

    Vector3 Move() const { return to - from; }
};

struct StepInput {
    std::span<const FingerStroke> fingers;
    bool isShaken = false;
    // The share of the gap to `physicsSpeed` that this step leaves open: the one figure that depends on frame time.
    float speedInertia = 0.8f;
    // Whether the player would see a bubble at this point of the body. Without it, everywhere.
    std::function<bool(const Vector3&)> isInView;
};

struct StepEvents {
    bool released = false;  // A finger that lifted had hold of something.
    bool bubbleRose = false;
    bool bubblePopped = false;
    bool uvsChanged = false;
};

// Starts over with a sheet at rest, or wobbling if the tunables say so. An unusable grid raises an `Error` and leaves
// the body as it is.
void Build(SoftBody& body, const SlimeGrid& grid, const SlimeTunables& tunables, Random& random);

// Changes, without moving a vertex, the size that refraction and a finger's reach go by, and the vertex from which the
// springs are relaxed outward. A `middle` that is not on the grid is ignored.
void Recalibrate(SoftBody& body, Vector2 size, glm::ivec2 middle);

// One step of a body that is built. It allocates nothing.
StepEvents Step(SoftBody& body, const SlimeTunables& tunables, const StepInput& input, Random& random);

// Adds `kick` to the velocity of an inner vertex, and less of it to the eight around.
void Poke(SoftBody& body, glm::ivec2 vertex, const Vector3& kick);

}  // namespace vantro
