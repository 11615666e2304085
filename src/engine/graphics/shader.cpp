/*
 * Loads shaders by name from under "Shaders/", takes the text apart on construction and compiles a
 * program for a set of keywords when it is first asked for.
 */
#include "engine/graphics/shader.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/graphics/gl/program.h"

namespace vantro {
namespace {

std::string PathOf(std::string_view name) {
    return fmt::format("Shaders/{}", name);
}

std::string ReadInclude(const std::string& name) {
    return LoadNamedAsset<TextAsset>(PathOf("Include/" + name))->Text();
}

}  // namespace

void Shader::Describe(Description<Shader>& type) {
    type.Name("VantroEngine.Shader").Base<Object>();
    type.StaticMethod("Find", &Shader::Find);
}

Shader::Shader(std::string_view text)
    : source_(std::make_unique<ShaderSource>(ShaderSource::Parse(text, ReadInclude))) {}

// Defined here because the header only declares `Program` and `ShaderSource`, and the unique
// pointers need the whole types to delete them.
Shader::~Shader() = default;

Ref<Shader> Shader::Find(std::string_view name) {
    return LoadResource<Shader>(PathOf(name));
}

Ref<Shader> Shader::Require(std::string_view name) {
    return RequireResource<Shader>(PathOf(name));
}

const std::string& Shader::Name() const {
    return source_->name;
}

const Program* Shader::Variant(unsigned keywords) {
    // The entry is made, holding null, before compiling. If that fails the null stays, so later
    // calls return it without compiling or logging again.
    const auto [variant, isNew] = variants_.try_emplace(keywords);
    if (!isNew) return variant->second.get();
    try {
        variant->second = std::make_unique<Program>(*source_, keywords);
    } catch (const Error& error) {
        LogUncaught(Error("The shader \"{}\" does not compile: {}", Name(), error.what()));
    }
    return variant->second.get();
}

}  // namespace vantro
