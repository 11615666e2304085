// The slime's step and its recolouring, written the obvious way. Tests hold the real ones to these results, and
// benchmarks to their times.
#pragma once

#include <span>

#include "slime/simulation/hue_table.h"
#include "slime/simulation/soft_body.h"

namespace vantro {

// Without fingers, bubbles or refraction, at a steady speed. Springs go vertex by vertex, normals triangle by triangle.
void PlainStep(SoftBody& body, const SlimeTunables& tunables, std::span<const int> triangles);

void PlainRecolor(const HueTable& table, std::span<Color32> pixels, const HueChange& change);

}  // namespace vantro
