// Values for a shader's properties, by name. A shader has one with its defaults, a material one with its own values,
// and a renderer may have one that goes before its materials'.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/graphics/texture.h"

namespace vantro {

constexpr std::string_view mainTextureProperty = "_MainTex";
constexpr std::string_view mainTilingProperty = "_MainTexTiling";
constexpr std::string_view mainColorProperty = "_Color";

struct ShaderProperty {
    std::string name;
    Vector4 value;  // A float is in x.
    Ref<Texture> texture;
};

class PropertyBlock {
public:
    static void Describe(Description<PropertyBlock>& type);

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, const Color& c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
    void SetVector(std::string_view name, const Vector4& value) { Entry(name).value = value; }
    void SetTexture(std::string_view name, Texture* texture) { Entry(name).texture = texture; }

    // Zero or null when not set.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Texture* GetTexture(std::string_view name) const;

    const ShaderProperty* Find(std::string_view name) const;
    bool IsEmpty() const { return properties_.empty(); }
    void Clear() { properties_.clear(); }

private:
    ShaderProperty& Entry(std::string_view name);

    std::vector<ShaderProperty> properties_;
};

}  // namespace vantro
