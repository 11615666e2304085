// What one finger does to the body in one step: it drags, dents and pins the vertices under it, pops the bubbles that
// it meets, and gives the surface a kick as it lifts. Fingers take turns, and each works on what the last one left.
#pragma once

#include "slime/simulation/soft_body.h"

namespace vantro {

void ApplyFinger(SoftBody& body, const SlimeTunables& tunables, const FingerStroke& stroke, StepEvents& events);

}  // namespace vantro
