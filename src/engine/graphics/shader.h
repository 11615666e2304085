// A GLSL ES 3.00 program with its properties and its drawing state, from one `.shader` text (see docs/graphics.md):
//
//     @name Glow
//     @queue 3000
//     @color _Color 1 1 1 1
//     @texture _MainTex white
//     @float _BlendDst 1
//     @keyword _PULSE
//     @blend SrcAlpha _BlendDst
//     @depthWrite 0
//     varying vec2 uv;
//     @vertex
//     void main() { uv = Tile(aUv, _MainTexTiling); gl_Position = ClipPosition(); }
//     @fragment
//     void main() { fragColor = texture(_MainTex, uv) * _Color; }
//
// Each set of keywords is compiled when it is first drawn with.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/object.h"

namespace vantro {

class Program;
struct ShaderSource;

class Shader : public Object {
public:
    // Raises an `Error` with the line's number for a fault in the header.
    explicit Shader(std::string_view text);
    ~Shader() override;

    static void Describe(Description<Shader>& type);

    // The built-in resource "Shaders/" + name; null when there is none.
    static Ref<Shader> Find(std::string_view name);
    static Ref<Shader> Require(std::string_view name);

    // The one that its text gives.
    const std::string& Name() const override;
    const ShaderSource& Source() const { return *source_; }

    // For the drawing code, by one bit for each of the source's keywords. Null for one that does not compile, which
    // is logged once.
    const Program* Variant(unsigned keywords);

private:
    std::unique_ptr<const ShaderSource> source_;
    std::map<unsigned, std::unique_ptr<Program>> variants_;
};

}  // namespace vantro
