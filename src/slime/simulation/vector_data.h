// What the simulation knows about a vertex besides its position, and the springs that tie it to others.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace vantro {

// A spring. It is kept once, by its lower left end, and moves both ends alike.
struct Constraint {
    static void Describe(Description<Constraint>& type);

    int i = 0;  // The vertex at the other end.
    float restDistance = 0;
    float strength = 0;
    bool isActive = true;
};

struct VectorData {
    static void Describe(Description<VectorData>& type);

    void AddConstraint(int i, float restDistance, float strength) {
        constraints.push_back({i, restDistance, strength});
    }

    bool isPermanentlyFixed = false;  // On the border.
    bool isCurrentlyFixed = false;    // Pinned for this step: by the border, a finger or a sticky bubble.
    bool isLastFixed = false;         // Pinned in the step before.
    bool isBubble = false;            // Part of a sticky bubble.
    bool isFlipped = false;           // These two are for scripts; the simulation never sets them.
    bool isTorn = false;
    Vector3 velocity;               // Per step.
    std::vector<int> childBubbles;  // At the centre of a sticky bubble, the ring around it; else empty.
    std::vector<Constraint> constraints;
};

}  // namespace vantro
