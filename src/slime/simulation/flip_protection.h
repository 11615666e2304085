// Keeps a dragged vertex inside the ring of its neighbours. If it crossed the ring, one of its six triangles would fold
// over and show its back.
#pragma once

#include "slime/simulation/grid.h"
#include "slime/simulation/tunables.h"

namespace vantro {

// Where a vertex that is dragged from `from` to `to` may go.
Vector3 ProtectFromFlip(const Vector3& from, Vector3 to, const Neighbours& around, FlipProtectionLevel level);

}  // namespace vantro
