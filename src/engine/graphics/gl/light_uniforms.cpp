/*
 * Packs up to `Program::mostLights` lights into two uniform arrays for the program in use,
 * skipping those whose mask leaves out the layer.
 */
#include "engine/graphics/gl/light_uniforms.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/gl/program.h"
#include "engine/graphics/light.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace vantro {
namespace {

// Keeps the division by the squared range finite when a light's range is zero or negative.
constexpr float shortestRange = 1e-3f;

}  // namespace

void SetLightUniforms(const Program& program, std::span<Light* const> lights, int layer) {
    Vector4 positions[Program::mostLights];
    Vector4 colors[Program::mostLights];
    int count = 0;
    for (const Light* light : lights) {
        // The order of `lights` decides which ones count, as later matches are dropped once the
        // arrays are full.
        if (count == Program::mostLights) break;
        if (!MaskHasLayer(light->cullingMask, layer)) continue;
        const Transform& transform = light->GetTransform();
        const bool directional = light->type == LightType::Directional;
        const float range = std::max(shortestRange, light->range);
        const Color color = light->color * light->intensity;
        // A w of 0 marks a direction, turned round to point towards the light. A w of 1 marks a
        // position.
        positions[count] = directional ? Vector4(-transform.Forward(), 0) : Vector4(transform.Position(), 1);
        // The fourth number is the inverse squared range: 0.01 for a range of 10. A directional
        // light has 0, as distance does not matter to it.
        colors[count++] = {color.r, color.g, color.b, directional ? 0 : 1 / (range * range)};
    }
    glUniform1i(program.lightCount, count);
    glUniform4fv(program.lightPositions, Program::mostLights, glm::value_ptr(positions[0]));
    glUniform4fv(program.lightColors, Program::mostLights, glm::value_ptr(colors[0]));
}

}  // namespace vantro
