// What a mesh needs of the body besides its positions: normals for the light, and texture coordinates for refraction.
#pragma once

#include "slime/simulation/soft_body.h"

namespace vantro {

// Each normal is the mean of its triangles', weighted by their areas. All face the viewer, also where the sheet has
// folded over, so that a fold is lit like the rest.
void UpdateNormals(SoftBody& body);

// Projects the texture onto the sheet from the front and shifts it by the slope, as if it lay still at the bottom of a
// clear slime. True when `uvs` was written: while `level` is not 0, and once more to take the shift out again.
bool Refract(SoftBody& body, float level);

}  // namespace vantro
