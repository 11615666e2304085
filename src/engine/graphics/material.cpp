/*
 * Holds a shader together with the values, keywords and queue that a material sets for itself.
 * Lookups try the material's own values first and then the shader's defaults, so a material stores
 * only what was set on it. `ChooseProgram` turns keywords and textures into the bits that select a
 * compiled variant. `Describe` opens all this to scripts and files, with one table for each kind
 * of property.
 */
#include "engine/graphics/material.h"

#include <map>

#include "engine/graphics/property_members.h"
#include "engine/graphics/shader_source.h"

namespace vantro {
namespace {

using PropertyKind = ShaderSource::PropertyKind;

// Held as a service, so that `DefaultSprite` hands out the same material each time.
struct DefaultMaterials {
    Ref<Material> sprite;
};

// For files: the properties of one kind as a table by name.
template <class Held, PropertyKind kind, auto get, auto set>
void DescribeTable(Description<Material>& type, std::string_view name) {
    using Entries = std::map<std::string, Held>;
    // The table lists the shader's declared properties of this kind, with defaults filled in for
    // those that the material has not set. Own values that the shader does not declare are left
    // out, and without a shader the table is empty.
    const auto read = [](Material& self) {
        Entries entries;
        if (!self.shader) return entries;
        for (const ShaderSource::Property& property : self.shader->Source().properties) {
            if (property.kind == kind) entries[property.name] = (self.*get)(property.name);
        }
        return entries;
    };
    const auto write = [](Material& self, const Entries& entries) {
        for (const auto& [property, value] : entries) (self.*set)(property, value);
    };
    type.Property(name, read, write).Stored().Native();
}

}  // namespace

void Material::Describe(Description<Material>& type) {
    type.Name("VantroEngine.Material").Base<Object>();
    type.Constructor([](Shader& shader) { return Create<Material>(&shader); });
    type.Constructor([](Material& original) { return original.Clone(); });
    type.Field("shader", &Material::shader);
    type.Property("renderQueue", &Material::Queue, &Material::SetQueue).Stored();
    type.Property("color", &Material::MainColor, &Material::SetMainColor);
    type.Property("mainTexture", &Material::MainTexture, &Material::SetMainTexture);
    type.Property("mainTextureScale", &Material::MainTextureScale, &Material::SetMainTextureScale);
    type.Property("mainTextureOffset", &Material::MainTextureOffset, &Material::SetMainTextureOffset);
    DescribePropertyMembers(type);
    type.Method("HasProperty", &Material::HasProperty);
    type.Method("IsKeywordEnabled", &Material::IsKeywordEnabled);
    type.Method("SetKeyword", &Material::SetKeyword);

    using Names = std::vector<std::string>;
    const auto keywords = [](Material& self) { return Names(self.keywords_.begin(), self.keywords_.end()); };
    // Replaces the whole set, so a keyword missing from `names` ends up disabled.
    const auto setKeywords = [](Material& self, const Names& names) { self.keywords_ = {names.begin(), names.end()}; };
    type.Property("keywords", keywords, setKeywords).Stored();
    DescribeTable<float, PropertyKind::Float, &Material::GetFloat, &Material::SetFloat>(type, "floats");
    DescribeTable<Color, PropertyKind::Color, &Material::GetColor, &Material::SetColor>(type, "colors");
    DescribeTable<Vector4, PropertyKind::Vector, &Material::GetVector, &Material::SetVector>(type, "vectors");
    DescribeTable<Ref<Texture>, PropertyKind::Texture, &Material::GetTexture, &Material::SetTexture>(type, "textures");
}

Material::Material(Shader* shader) : shader(shader) {
    if (shader) SetName(shader->Name());
}

Material& Material::DefaultSprite() {
    Ref<Material>& material = Service<DefaultMaterials>().sprite;
    // Made again if the material or its shader has gone, so the caller always gets one with a
    // shader.
    if (!material || !material->shader) material = Create<Material>(Shader::Require("Sprite"));
    return *material;
}

// Shares the shader but copies the values, keywords and queue. `queue_` is copied raw, so a copy
// that follows its shader's queue goes on doing so.
Ref<Material> Material::Clone() const {
    Ref<Material> copy = Create<Material>(shader);
    copy->SetName(Name());
    copy->values_ = values_;
    copy->keywords_ = keywords_;
    copy->queue_ = queue_;
    return copy;
}

// Asks the shader alone: a value set under a name that the shader does not declare does not count,
// although `FindProperty` would return it.
bool Material::HasProperty(std::string_view name) const {
    return shader && shader->Source().defaults.Find(name);
}

// Null if neither the material nor its shader knows the name, or if there is no shader to ask.
const ShaderProperty* Material::FindProperty(std::string_view name) const {
    if (const ShaderProperty* own = values_.Find(name)) return own;
    return shader ? shader->Source().defaults.Find(name) : nullptr;
}

// Colours are stored as vectors, so an unknown name gives transparent black.
Color Material::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Vector4 Material::GetVector(std::string_view name) const {
    const ShaderProperty* property = FindProperty(name);
    return property ? property->value : Vector4(0);
}

// One vector holds the scale in x and y and the offset in z and w. Without the property the scale
// is 1 and not the 0 that `GetVector` would give, as 0 would shrink the texture to a single point.
Vector2 Material::MainTextureScale() const {
    const ShaderProperty* tiling = FindProperty(mainTilingProperty);
    return tiling ? Vector2(tiling->value) : Vector2(1);
}

void Material::SetMainTextureScale(Vector2 scale) {
    // The whole vector is written, so the offset is read back first. A scale of (2, 2) with an
    // offset of (0.5, 0) is stored as (2, 2, 0.5, 0).
    SetVector(mainTilingProperty, Vector4(scale, MainTextureOffset()));
}

Vector2 Material::MainTextureOffset() const {
    const Vector4 tiling = GetVector(mainTilingProperty);
    return {tiling.z, tiling.w};
}

void Material::SetMainTextureOffset(Vector2 offset) {
    SetVector(mainTilingProperty, Vector4(MainTextureScale(), offset));
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (enabled) {
        keywords_.emplace(keyword);
    } else {
        keywords_.erase(std::string(keyword));
    }
}

int Material::Queue() const {
    // A negative `queue_` means that none was chosen, so the shader decides.
    if (queue_ >= 0) return queue_;
    return shader ? shader->Source().queue : RenderQueue::opaque;
}

// Null without a shader, so callers must check.
const Program* Material::ChooseProgram() const {
    if (!shader) return nullptr;
    const std::vector<ShaderSource::Keyword>& known = shader->Source().keywords;
    unsigned enabled = 0;
    for (size_t i = 0; i < known.size(); ++i) {
        // A keyword is on if it was enabled by name or if the texture tied to it is set. With the
        // first and third on, the result is 1 + 4 = 5. Enabled keywords that the shader does not
        // list have no effect.
        if (IsKeywordEnabled(known[i].name) || GetTexture(known[i].texture)) enabled |= 1u << i;
    }
    return shader->Variant(enabled);
}

}  // namespace vantro
