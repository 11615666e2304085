// A shader with values for its properties. Any name may be set; what is not set reads as the shader's default.
//
// A `.material` file, like a material written in place in a scene file, is JSON with any of:
//
//     {"shader": "Shaders/Standard", "renderQueue": 2001, "keywords": ["_EMISSION"], "floats": {"_Metallic": 1},
//      "colors": {"_Color": "#FF8800"}, "vectors": {"_MainTexTiling": [2, 2, 0, 0]},
//      "textures": {"_MainTex": "Textures/Swirl"}}
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/graphics/property_block.h"
#include "engine/graphics/shader.h"

namespace vantro {

class Material : public Object {
public:
    // Without a shader it draws nothing.
    explicit Material(Shader* shader = nullptr);

    static void Describe(Description<Material>& type);

    // Shared: texture times vertex colour, blended, seen from both sides. What sprites and the UI are drawn with.
    static Material& DefaultSprite();

    // With the same name; textures are shared.
    Ref<Material> Clone() const;

    Ref<Shader> shader;

    // Whether the shader declares it.
    bool HasProperty(std::string_view name) const;

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Texture* GetTexture(std::string_view name) const { return values_.GetTexture(name); }
    void SetFloat(std::string_view name, float value) { values_.SetFloat(name, value); }
    void SetColor(std::string_view name, const Color& color) { values_.SetColor(name, color); }
    void SetVector(std::string_view name, const Vector4& value) { values_.SetVector(name, value); }
    void SetTexture(std::string_view name, Texture* texture) { values_.SetTexture(name, texture); }

    Color MainColor() const { return GetColor(mainColorProperty); }
    void SetMainColor(const Color& color) { SetColor(mainColorProperty, color); }
    Texture* MainTexture() const { return GetTexture(mainTextureProperty); }
    void SetMainTexture(Texture* texture) { SetTexture(mainTextureProperty, texture); }

    // The two halves of the vector "_MainTexTiling": scale in xy, offset in zw.
    Vector2 MainTextureScale() const;
    void SetMainTextureScale(Vector2 scale);
    Vector2 MainTextureOffset() const;
    void SetMainTextureOffset(Vector2 offset);

    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }
    void SetKeyword(std::string_view keyword, bool enabled);

    // The shader's, until one of 0 or more is set.
    int Queue() const;
    void SetQueue(int queue) { queue_ = queue; }

    // For the drawing code: the shader's variant that the keywords and textures choose, or null.
    const Program* ChooseProgram() const;
    // Its own value or else the shader's default; null when there is neither.
    const ShaderProperty* FindProperty(std::string_view name) const;

private:
    PropertyBlock values_;
    std::set<std::string, std::less<>> keywords_;
    int queue_ = -1;
};

}  // namespace vantro
