// One variant of a shader, compiled, with the places of its uniforms.
#pragma once

#include <vector>

#include "engine/graphics/gl/gl_name.h"
#include "engine/graphics/shader_source.h"

namespace vantro {

class Program {
public:
    static constexpr int mostLights = 4;

    // A property that this variant reads.
    struct Uniform {
        const ShaderSource::Property* property;
        int location;
        int textureUnit;
    };

    // `keywords` has one bit for each of the source's. Raises an `Error` with the compiler's message.
    Program(const ShaderSource& source, unsigned keywords);

    GlName name;
    std::vector<Uniform> uniforms;

    // The locations of what the engine gives every shader; -1 where this one does not read it.
    int model, normalMatrix, viewProjection, eye, tint, time;
    int ambient, lightCount, lightPositions, lightColors;
};

}  // namespace vantro
