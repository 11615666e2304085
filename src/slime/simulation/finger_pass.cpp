#include "slime/simulation/finger_pass.h"

#include "slime/simulation/bubbles.h"
#include "slime/simulation/flip_protection.h"

namespace vantro {
namespace {

// A quick finger is applied at several points along its way, so that it skips nothing.
constexpr float subStepLength = 0.4f;
constexpr int maxSubSteps = 5;

// A finger's grip falls from 1 at its centre toward 0 at its rim, along an S-curve.
constexpr float gripSteepness = 9;
constexpr float weakestGrip = 0.25f;
constexpr float coreGrip = 0.7f;

constexpr float deepestDent = 3.4f;    // For each unit of press strength.
constexpr float dentInertia = 0.7f;    // The share of a press that the surface withstands in one step.
constexpr float ownDepthWeight = 6;    // Against 1 for each of four neighbours, which rounds the dent off.
constexpr float kickPerDepth = 0.15f;  // A deeper dent is kicked harder on release.
constexpr float recoilLift = 0.65f;

float SquaredPlanarDistance(const Vector3& a, const Vector3& b) {
    const Vector2 offset(a - b);
    return glm::dot(offset, offset);
}

// Reads `prevPos` and writes `meshPointPos`. Every sub-step starts from the same positions, so the last one decides
// where a vertex ends up, while pins, kicks and pops add up.
struct FingerPass {
    SoftBody& body;
    const SlimeTunables& tunables;
    const FingerStroke& stroke;
    StepEvents& events;

    // The inner vertices, beginning with those that lie ahead of the finger.
    void Sweep(const Vector3& fingerPos) {
        const int lastColumn = body.grid.meshXPointCount - 1;
        const int lastRow = body.grid.meshYPointCount - 1;
        const Vector3 move = stroke.Move();
        for (int row = 1; row < lastRow; ++row) {
            for (int column = 1; column < lastColumn; ++column) {
                Touch(body.grid.vi(move.x > 0 ? lastColumn - column : column, move.y > 0 ? lastRow - row : row),
                      fingerPos);
            }
        }
    }

    void Touch(int i, const Vector3& fingerPos) {
        const Vector3 position = body.prevPos[i];
        const float grip = GripOn(position, fingerPos);
        VectorData& vertex = body.vecData[i];
        if (grip <= weakestGrip) {
            body.meshPointPos[i] = position;
            return;
        }
        if (stroke.isLifting) {
            body.meshPointPos[i] = position;
            vertex.velocity += ReleaseKick(position.z, grip);
            events.released = true;
        } else if (!vertex.childBubbles.empty()) {
            PopBubble(body, i);
            events.bubblePopped = true;
        } else if (vertex.isBubble) {
            body.meshPointPos[i] = position;
        } else {
            vertex.isCurrentlyFixed = tunables.isFixedDuringSwipe || vertex.isPermanentlyFixed;
            body.meshPointPos[i] = Drag(position, Neighbours::Of(&body.prevPos[i], body.grid.meshXPointCount), grip);
        }
    }

    float GripOn(const Vector3& position, const Vector3& fingerPos) const {
        const float reach = tunables.fingerRadius * tunables.fingerRadius;
        const float squaredDistance = SquaredPlanarDistance(position, fingerPos);
        const bool isInReach = reach > 0 && squaredDistance <= reach;
        if (!isInReach) return 0;
        const float closeness = (1 - std::sqrt(squaredDistance / reach)) * (tunables.fingerStrength + 1);
        return 1 / (1 + std::exp(-gripSteepness * (closeness - 0.5f)));
    }

    // A sticky surface follows the finger toward the viewer; a springy one recoils from it.
    Vector3 ReleaseKick(float depth, float grip) const {
        const bool recoils = depth > 0 && grip > coreGrip && tunables.pokeEffect > 0;
        const float lift = recoils ? tunables.pokeEffect * depth * recoilLift : 0;
        float pull = recoils ? -tunables.pokeEffect : tunables.materialStickiness;
        if (depth > 0) pull *= 1 + kickPerDepth * depth;
        return {0, lift, -2 * pull * body.currentPhysicsSpeed};
    }

    Vector3 Drag(const Vector3& from, const Neighbours& around, float grip) const {
        Vector3 to = from + Vector3(Vector2(stroke.Move()) * grip, 0);
        if (IsOverstretched(to, around)) to = from;
        to.z = PressedDepth(from.z, around, grip);
        return ProtectFromFlip(from, to, around, tunables.flipProtectionLevel);
    }

    bool IsOverstretched(const Vector3& position, const Neighbours& around) const {
        const auto isTooFar = [&](const Vector3& neighbour, float sheetSize) {
            const float limit = tunables.relativeMovementConstraint * sheetSize;
            return SquaredPlanarDistance(position, neighbour) > limit * limit;
        };
        return isTooFar(around.right, body.grid.xSize) || isTooFar(around.left, body.grid.xSize) ||
               isTooFar(around.up, body.grid.ySize) || isTooFar(around.down, body.grid.ySize);
    }

    float PressedDepth(float depth, const Neighbours& around, float grip) const {
        const float press = tunables.fingerPressStrength;
        const float limit = (0.5f * grip + 0.5f) * deepestDent * press;
        const float aim = press > 0 ? std::min(limit, depth + grip * press) : std::max(limit, depth + grip * press);
        const float own = Lerp(aim, depth, dentInertia);
        return (ownDepthWeight * own + around.right.z + around.left.z + around.up.z + around.down.z) /
               (ownDepthWeight + 4);
    }
};

}  // namespace

void ApplyFinger(SoftBody& body, const SlimeTunables& tunables, const FingerStroke& stroke, StepEvents& events) {
    // No copy is needed: the sweep writes the inner vertices, and the border is the same in both lists.
    std::swap(body.prevPos, body.meshPointPos);

    FingerPass pass{body, tunables, stroke, events};
    const int subSteps = std::clamp(CeilToInt(glm::length(stroke.Move()) / subStepLength), 1, maxSubSteps);
    for (int done = 0; done < subSteps; ++done) {
        pass.Sweep(stroke.from + stroke.Move() * static_cast<float>(done) / static_cast<float>(subSteps));
    }
}

}  // namespace vantro
