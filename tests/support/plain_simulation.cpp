/*
 * Advances a soft body in place by one step, and recolours pixels from a table of hues. A step
 * settles which vertices are held, moves the free ones by their velocity, lets the springs correct
 * velocity and position, and last rebuilds the normals from the final positions. The passes share
 * the body's arrays, which are indexed alike by vertex, so their order matters.
 */
#include "support/plain_simulation.h"

#include <algorithm>

namespace vantro {
namespace {

void Integrate(SoftBody& body, const SlimeTunables& tunables) {
    const float healing = 0.02f * tunables.physicsSpeed * tunables.physicsSpeed;
    for (size_t i = 0; i < body.vecData.size(); ++i) {
        Vector3& position = body.meshPointPos[i];
        Vector3& velocity = body.vecData[i].velocity;
        if (body.vecData[i].isCurrentlyFixed) {
            velocity = {};
            continue;
        }
        velocity *= 1 - tunables.velocityDecay;
        // Only the depth is drawn back to rest. At physicsSpeed 1 it closes 2% of the gap, so 1
        // becomes 0.98 for a rest depth of 0, before the velocity is added.
        const float depth = Lerp(position.z, body.origPos[i].z, healing);
        position = {position.x + velocity.x, position.y + velocity.y, std::clamp(depth + velocity.z, -6.0f, 6.0f)};
    }
}

// A free vertex takes the correction as velocity too, and so carries it into the next step. A
// fixed one stays put, unless it is a bubble, which shifts in x and y and gains no velocity.
void Push(SoftBody& body, int i, const Vector3& correction) {
    if (!body.vecData[i].isCurrentlyFixed) {
        body.vecData[i].velocity += correction;
        body.meshPointPos[i] += correction;
    } else if (body.vecData[i].isBubble) {
        body.meshPointPos[i] += Vector3(correction.x, correction.y, 0);
    }
}

void RelaxSprings(SoftBody& body, const SlimeTunables& tunables) {
    const float speedSquared = body.currentPhysicsSpeed * body.currentPhysicsSpeed;
    // Grows with the fourth power of the speed: at 0.5 it is a sixteenth of stretchFactor.
    const float stiffness = speedSquared * speedSquared * tunables.stretchFactor;
    const float slack = 2 - tunables.tightnessFactor;
    const glm::ivec2 middle = body.grid.Middle();
    for (int k = 0; k < body.grid.meshYPointCount; ++k) {
        for (int l = 0; l < body.grid.meshXPointCount; ++l) {
            // Walks from the middle down to 0, then on from the middle upwards: with 5 columns and
            // middle 2, the order is 2, 1, 0, 3, 4. Each push moves points that later springs
            // read, so another order gives another result.
            const int i = body.grid.vi(middle.x - l >= 0 ? middle.x - l : l, middle.y - k >= 0 ? middle.y - k : k);
            for (const Constraint& spring : body.vecData[i].constraints) {
                const Vector3 span = body.meshPointPos[spring.i] - body.meshPointPos[i];
                const float length = glm::length(span);
                if (!spring.isActive || length == 0) continue;
                // Positive when the spring is too long, which draws both ends together. With slack
                // 1, a rest distance of 1 and a length of 2, the last factor is 0.5. A length of 0
                // was skipped above, as it would divide by zero.
                const float pull = spring.strength * stiffness * (1 - spring.restDistance * slack / length);
                Push(body, i, span * pull);
                Push(body, spring.i, -span * pull);
            }
        }
    }
}

void UpdateNormals(SoftBody& body, std::span<const int> triangles) {
    std::ranges::fill(body.normals, Vector3());
    for (size_t first = 0; first < triangles.size(); first += 3) {
        const auto corner = [&](size_t n) { return body.meshPointPos[triangles[first + n]]; };
        // Twice as long as the triangle's area, so larger triangles weigh more in the normals of
        // their corners.
        const Vector3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        for (const int i : triangles.subspan(first, 3)) body.normals[i] += area;
    }
    // The sign of z is forced, so that no normal points to positive z, whichever way its triangles
    // wind.
    for (Vector3& normal : body.normals) normal = Normalized(Vector3(normal.x, normal.y, -std::abs(normal.z)));
}

}  // namespace

void PlainStep(SoftBody& body, const SlimeTunables& tunables, std::span<const int> triangles) {
    for (VectorData& vertex : body.vecData) {
        vertex.isFlipped = false;
        // Keeps the old state in isLastFixed and falls back to the permanent one. Bubbles keep
        // both flags as they are.
        if (!vertex.isBubble) vertex.isLastFixed = std::exchange(vertex.isCurrentlyFixed, vertex.isPermanentlyFixed);
    }
    body.prevPos = body.meshPointPos;
    Integrate(body, tunables);
    RelaxSprings(body, tunables);
    UpdateNormals(body, triangles);
}

// The table must have an entry for each pixel, in the same order.
void PlainRecolor(const HueTable& table, std::span<Color32> pixels, const HueChange& change) {
    for (size_t i = 0; i < pixels.size(); ++i) {
        Hsv hsv = table.entries[i];
        // Shifts the hue by the distance from the average to the wanted one. The added 1 keeps
        // fmod from a negative argument: for 0.1 wanted, 0.6 average and 0.2 here, the sum is 0.7,
        // not -0.3.
        if (change.hue != HueChange::ownHue) hsv.h = std::fmod(change.hue - table.averageHue + 1 + hsv.h, 1.0f);
        pixels[i] = ToColor32(FromHsv({hsv.h, Clamp01(hsv.s + change.saturation), Clamp01(hsv.v + change.value)}));
    }
}

}  // namespace vantro
