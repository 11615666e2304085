/*
 * Builds the text of both shader stages, compiles and links them, then records where the uniforms
 * ended up. `Declarations` writes the part common to both stages, the constructor adds each
 * stage's prelude and body, and `AttachStage` compiles the result. A failure at any step leaves as
 * an `Error` holding the driver's log.
 */
#include "engine/graphics/gl/program.h"

#include <GLES3/gl3.h>

#include "engine/base/error.h"

namespace vantro {
namespace {

using PropertyKind = ShaderSource::PropertyKind;

// Both stages get the same precision, since a uniform declared in both must match. `Tile` scales
// and then shifts: a coordinate of 0.5 with a scale of 2 and an offset of 0.25 gives 1.25.
constexpr std::string_view sharedPrelude = R"(
precision highp float;
precision highp int;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uEye;
uniform vec4 uTint;
uniform float uTime;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPositions[MOST_LIGHTS];
uniform vec4 uLightColors[MOST_LIGHTS];
vec2 Tile(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }
)";

// The locations are the numbers of `Mesh::Channel`.
constexpr std::string_view vertexPrelude = R"(
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColor;
vec3 WorldPosition() { return (uModel * vec4(aPosition, 1.0)).xyz; }
vec4 ClipPosition() { return uViewProjection * vec4(WorldPosition(), 1.0); }
vec4 VertexColor() { return aColor * uTint; }
)";

// `varying` means `out` in the vertex stage and `in` here, so one declaration in the shared text
// serves both.
constexpr std::string_view fragmentPrelude = R"(
#define varying in
out vec4 fragColor;
)";

std::string_view GlslType(PropertyKind kind) {
    if (kind == PropertyKind::Texture) return "sampler2D";
    return kind == PropertyKind::Float ? "float" : "vec4";
}

// The version must be the first line of the text, and `MOST_LIGHTS` must be defined before the
// prelude that sizes its arrays by it.
std::string Declarations(const ShaderSource& source, unsigned keywords) {
    std::string text = fmt::format("#version 300 es\n#define MOST_LIGHTS {}\n", Program::mostLights);
    for (size_t i = 0; i < source.keywords.size(); ++i) {
        // Bit i stands for the source's keyword i, so a value of 5 defines the first and the
        // third. `Material::ChooseProgram` builds its bits in the same order.
        if (keywords >> i & 1) text += fmt::format("#define {} 1\n", source.keywords[i].name);
    }
    text += sharedPrelude;
    for (const ShaderSource::Property& property : source.properties) {
        text += fmt::format("uniform {} {};\n", GlslType(property.kind), property.name);
    }
    return text;
}

// Shaders and programs are queried by different functions with the same signatures, so the caller
// passes the matching pair. A log longer than the buffer is cut off.
void RequireSuccess(GLuint object, GLenum status, PFNGLGETSHADERIVPROC get, PFNGLGETSHADERINFOLOGPROC getLog) {
    GLint succeeded = 0;
    get(object, status, &succeeded);
    if (succeeded) return;
    char log[2048] = "";
    getLog(object, sizeof log, nullptr, log);
    throw Error(log);
}

// The stage's name is deleted on return, but OpenGL keeps an attached shader alive until its
// program goes.
void AttachStage(GLuint program, GlName::Of kind, const std::string& text) {
    const GlName stage(kind);
    const char* characters = text.c_str();
    glShaderSource(stage, 1, &characters, nullptr);
    glCompileShader(stage);
    RequireSuccess(stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, stage);
}

}  // namespace

// If a stage throws, the member `name` is already complete, so its destructor still deletes the
// program.
Program::Program(const ShaderSource& source, unsigned keywords) : name(GlName::Of::Program) {
    const std::string declarations = Declarations(source, keywords);
    const auto stageText = [&](std::string_view prelude, const std::string& body) {
        // `#line` restarts the count, so that messages give lines of the shader's own text rather
        // than of the preludes.
        return fmt::format("{}{}#line 1\n{}{}", declarations, prelude, source.shared, body);
    };
    AttachStage(name, GlName::Of::VertexStage, stageText(vertexPrelude, source.vertex));
    AttachStage(name, GlName::Of::FragmentStage, stageText(fragmentPrelude, source.fragment));
    glLinkProgram(name);
    RequireSuccess(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);

    // A uniform that the linker dropped gives -1, which the `glUniform` calls silently ignore.
    const auto locate = [this](const char* uniform) { return glGetUniformLocation(name, uniform); };
    model = locate("uModel");
    normalMatrix = locate("uNormalMatrix");
    viewProjection = locate("uViewProjection");
    eye = locate("uEye");
    tint = locate("uTint");
    time = locate("uTime");
    ambient = locate("uAmbient");
    lightCount = locate("uLightCount");
    lightPositions = locate("uLightPositions");
    lightColors = locate("uLightColors");

    int textureUnits = 0;
    for (const ShaderSource::Property& property : source.properties) {
        const int location = locate(property.name.c_str());
        // Skipped properties use up no texture unit: of three textures with the second unread, the
        // first gets unit 0 and the third unit 1.
        if (location < 0) continue;
        // The entry points into `source`, which must therefore outlive the program and keep its
        // properties in place.
        uniforms.push_back({&property, location, property.kind == PropertyKind::Texture ? textureUnits++ : -1});
    }
}

}  // namespace vantro
