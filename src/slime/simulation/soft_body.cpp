#include "slime/simulation/soft_body.h"

#include "slime/simulation/bubbles.h"
#include "slime/simulation/finger_pass.h"
#include "slime/simulation/surface.h"

namespace vantro {
namespace {

// While the body runs faster than it should, as after a shake, it is damped hard.
constexpr float rushThreshold = 1.1f;
constexpr float rushDecay = 0.3f;

constexpr float healingRate = 0.02f;  // At full speed, the share of a dent that fills in each step.
constexpr float depthLimit = 6;
constexpr float farthestOnAverage = 1e4f;  // A sheet is some ten units across.

// Fingers take hold anew in every step. Only the border and sticky bubbles stay pinned.
void ReleasePins(SoftBody& body) {
    for (VectorData& vertex : body.vecData) {
        vertex.isFlipped = false;
        if (vertex.isBubble) continue;
        vertex.isLastFixed = vertex.isCurrentlyFixed;
        vertex.isCurrentlyFixed = vertex.isPermanentlyFixed;
    }
}

void Integrate(SoftBody& body, const SlimeTunables& tunables) {
    const bool isSettled = body.currentPhysicsSpeed <= rushThreshold * tunables.physicsSpeed;
    const float momentum = 1 - (isSettled ? tunables.velocityDecay : rushDecay);
    const float healing = healingRate * tunables.physicsSpeed * tunables.physicsSpeed;

    body.prevPos = body.meshPointPos;
    for (size_t i = 0; i < body.vecData.size(); ++i) {
        VectorData& vertex = body.vecData[i];
        if (vertex.isCurrentlyFixed) {
            vertex.velocity = {};
            continue;
        }
        Vector3& position = body.meshPointPos[i];
        vertex.velocity *= momentum;
        position.z = Lerp(position.z, body.origPos[i].z, healing);
        position += vertex.velocity;
        position.z = std::clamp(position.z, -depthLimit, depthLimit);
    }
}

void RelaxSprings(SoftBody& body, const SlimeTunables& tunables) {
    const float speedSquared = body.currentPhysicsSpeed * body.currentPhysicsSpeed;
    const float stiffness = speedSquared * speedSquared * tunables.stretchFactor;
    body.springs.Relax(body.meshPointPos, body.vecData, stiffness, 2 - tunables.tightnessFactor);
}

// The tunables come from scripts and from strangers' gifts, and with some the body gains energy in every step.
void RecoverIfFlownApart(SoftBody& body) {
    Vector3 reach;
    for (const Vector3& position : body.meshPointPos) reach += glm::abs(position);
    if (reach.x + reach.y + reach.z <= farthestOnAverage * static_cast<float>(body.meshPointPos.size())) return;
    body.meshPointPos = body.prevPos = body.origPos;
    for (VectorData& vertex : body.vecData) vertex.velocity = {};
}

}  // namespace

StepEvents Step(SoftBody& body, const SlimeTunables& tunables, const StepInput& input, Random& random) {
    StepEvents events;
    if (input.isShaken) body.currentPhysicsSpeed = 1;

    ReleasePins(body);
    for (const FingerStroke& stroke : input.fingers) ApplyFinger(body, tunables, stroke, events);
    events.bubbleRose = MaybeRaiseBubble(body, tunables, input.isInView, random);

    Integrate(body, tunables);
    RelaxSprings(body, tunables);
    RecoverIfFlownApart(body);

    UpdateNormals(body);
    events.uvsChanged = Refract(body, tunables.refractionLevel);

    body.currentPhysicsSpeed = Lerp(tunables.physicsSpeed, body.currentPhysicsSpeed, input.speedInertia);
    return events;
}

void Poke(SoftBody& body, glm::ivec2 vertex, const Vector3& kick) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const float distance = glm::length(Vector2(dx, dy));
            body.vecData.at(body.grid.vi(vertex.x + dx, vertex.y + dy)).velocity += kick / (distance + 1);
        }
    }
}

}  // namespace vantro
