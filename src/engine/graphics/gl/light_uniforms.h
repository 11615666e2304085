// Tells the program in use which lights shine on a layer.
#pragma once

#include <span>

namespace vantro {

class Light;
class Program;

// Of `lights`, the first that reach the layer.
void SetLightUniforms(const Program& program, std::span<Light* const> lights, int layer);

}  // namespace vantro
