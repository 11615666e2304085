// Now and then one vertex bulges toward the viewer while the ring around it sinks. The springs soon smooth an ordinary
// bubble away; a sticky one is pinned, and stays until a finger pops it.
#pragma once

#include <functional>
#include <optional>

#include "slime/simulation/soft_body.h"

namespace vantro {

constexpr int bubbleRingSize = 8;

// A random vertex well away from the border; none on a sheet that is too small to have one.
std::optional<glm::ivec2> PickInnerSpot(const SlimeGrid& grid, Random& random);

// Gives a bubble its one chance of this step. True when it rose.
bool MaybeRaiseBubble(SoftBody& body, const SlimeTunables& tunables,
                      const std::function<bool(const Vector3&)>& isInView, Random& random);

// Frees a sticky bubble's vertices, and flattens its centre in the positions that the finger reads.
void PopBubble(SoftBody& body, int centre);

}  // namespace vantro
