/*
 * Reads a material into names and numbers, and writes such a record onto a material. Reading takes
 * texture names, plus the pixels as a PNG when the player painted the main texture. Writing goes
 * in three steps that the derived records put together: copy a built-in template, load the
 * textures through a loader they supply, then set the properties. A painted PNG can be checked
 * beforehand, and its announced size is read from the header before any pixels are decoded.
 */
#include "slime/records/material_fields.h"

#include <numeric>
#include <optional>

#include "core/util/text_codes.h"
#include "engine/assets/resources.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/texture2d.h"
#include "slime/records/resource_folders.h"

namespace vantro {
namespace {

// The shader whose colour is read from "_EmisColor" rather than from the main colour.
constexpr std::string_view emissiveParticleShader = "Mobile/Particles/VertexLit Blended";

std::string ShaderName(const Material& material) {
    return material.shader ? material.shader->Name() : "";
}

std::string NameOf(const Texture* texture) {
    return texture ? texture->Name() : "";
}

struct PictureSize {
    double width = 0;
    double height = 0;
};

// What a PNG announces, before any of it is decoded; nothing for what is no PNG.
std::optional<PictureSize> AnnouncedSize(ByteView file) {
    // Every PNG opens with these bytes, and then its width and height.
    constexpr std::string_view opening("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    // Sixteen bytes of opening and four each for width and height make 24, the least that can be
    // read below.
    if (file.size() < opening.size() + 8 || !AsText(file).starts_with(opening)) return std::nullopt;
    const auto bigEndian = [](const uint8_t* bytes) {
        // The bytes 0, 0, 1, 0 give 1 * 256 + 0 = 256. Sides are doubles, so that multiplying two
        // huge ones cannot overflow an integer.
        return std::accumulate(bytes, bytes + 4, 0.0, [](double high, uint8_t low) { return high * 256 + low; });
    };
    return PictureSize{bigEndian(&file[opening.size()]), bigEndian(&file[opening.size() + 4])};
}

// Warns whenever the keyword is about to change, and then sets it in either case.
void SetKeyword(Material& material, std::string_view keyword, bool isEnabled) {
    if (material.IsKeywordEnabled(keyword) != isEnabled) {
        LogWarning("Keyword was not previously enabled. This will probably not work on a mobile device  ===>{}",
                   keyword);
    }
    material.SetKeyword(keyword, isEnabled);
}

}  // namespace

MaterialFields MaterialFields::Of(const Material& material) {
    // Empty when there is no main texture. A name equal to userTexture therefore proves that there
    // is one, and the PNG can be encoded below without a null check.
    const std::string mainName = NameOf(material.MainTexture());
    return {
        .name = CleanObjName(material.Name()),
        .color =
            ShaderName(material) == emissiveParticleShader ? material.GetColor("_EmisColor") : material.MainColor(),
        .mainTx = mainName,
        .normalTx = NameOf(material.GetTexture("_BumpMap")),
        .detailAlbedoTx = NameOf(material.GetTexture("_DetailAlbedoMap")),
        .metallicTx = NameOf(material.GetTexture("_MetallicGlossMap")),
        .smoothness = material.GetFloat("_GlossMapScale"),
        .smoothnessMetallic = material.GetFloat("_Glossiness"),
        .metallic = material.GetFloat("_Metallic"),
        .normalScale = material.GetFloat("_BumpScale"),
        .txOffset = Vector3(material.MainTextureOffset(), 0),
        .txScale = Vector3(material.MainTextureScale(), 0),
        .isEmission = material.IsKeywordEnabled("_EMISSION"),
        .emissionColor = material.GetColor("_EmissionColor"),
        .userTexturePng = mainName == userTexture ? EncodePng(material.MainTexture()->Snapshot()) : Bytes(),
    };
}

double MaterialFields::PaintedPixelCount() const {
    // A header of 256 x 256 gives 65536. Only the header is read, so a damaged picture can still
    // have a count.
    const std::optional<PictureSize> size = AnnouncedSize(userTexturePng);
    return size ? size->width * size->height : 0;
}

void MaterialFields::CheckPaintedTexture() const {
    // It would show as a white slime.
    if (userTexturePng.empty() && mainTx == userTexture) {
        throw Error("The material \"{}\" names a painted texture, but holds none", name);
    }
    // From here on there are bytes to check; a record that neither holds nor names a painted
    // texture is fine.
    if (userTexturePng.empty()) return;
    // With a limit of 256, sides of 1 and 256 pass, while 0 and 257 do not.
    const auto fits = [](double side) { return side >= 1 && side <= userTextureSide; };
    const std::optional<PictureSize> size = AnnouncedSize(userTexturePng);
    // Comes before the decoding, so a small file that announces an enormous picture is turned away
    // without being unpacked.
    if (!size || !fits(size->width) || !fits(size->height)) {
        throw Error("The painted texture of \"{}\" is not a PNG of up to {} x {} pixels", name, userTextureSide,
                    userTextureSide);
    }
    try {
        // Decoded only to see whether it fails; the picture is thrown away.
        DecodeImage(userTexturePng);
    } catch (const Error& error) {
        // Raised anew so that the message names the material.
        throw Error("The painted texture of \"{}\" is damaged: {}", name, error.what());
    }
}

Ref<Material> MaterialFields::CopyTemplate() const {
    // At high quality the low folder is skipped. Otherwise it is tried first, and the high one
    // serves when it has no such material.
    Ref<Material> original = SlimeQuality::IsHigh() ? nullptr : LoadResource<Material>(materialLowPath + name);
    if (!original) original = LoadResource<Material>(materialHighPath + name);
    // A clone, because the properties set later must not change the built-in material that others
    // load.
    if (original) return original->Clone();
    LogWarning("Unable to load material:  {}", TemplatePaths());
    return nullptr;
}

std::string MaterialFields::TemplatePaths() const {
    return fmt::format("path1={},  path2={}", materialLowPath + name, materialHighPath + name);
}

Ref<Texture> MaterialFields::DecodePaintedTexture() const {
    LogError("this.userTexturePng.Length ------------>{}", userTexturePng.size());
    // Only a PNG, whose size was known before it was decoded.
    const Ref<Texture2D> texture = PaintedPixelCount() > 0 ? Texture2D::FromImage(userTexturePng) : nullptr;
    // Null for bytes that announce no size or an empty one, and when no texture comes of them.
    if (!texture) return nullptr;
    texture->wrapMode = TextureWrapMode::Clamp;
    // Keeps the name from the record. If that is userTexture, MaterialFields::Of will know the
    // texture as painted and store its pixels again.
    texture->SetName(mainTx);
    return texture;
}

MaterialTextures MaterialFields::LoadTextures(TextureLoader load) const {
    const auto named = [load](const std::string& textureName) {
        // An empty name means no texture, so the loader is not asked and logs nothing.
        return textureName.empty() ? nullptr : load(textureName);
    };
    // Painted bytes take the place of the main name: if they fail to decode, the main texture is
    // null and mainTx is not looked up.
    return {userTexturePng.empty() ? named(mainTx) : DecodePaintedTexture(), named(normalTx), named(detailAlbedoTx),
            named(metallicTx)};
}

void MaterialFields::SetProperties(Material& material, const MaterialTextures& textures) const {
    material.SetMainColor(color);
    // Set along with the main colour, since MaterialFields::Of reads the colour back from here for
    // the emissive particle shader.
    material.SetColor("_EmisColor", color);

    // Null textures are set too, which clears whatever the template had in that slot.
    material.SetMainTexture(textures.main);
    material.SetTexture("_BumpMap", textures.normal);
    material.SetTexture("_DetailAlbedoMap", textures.detail);
    material.SetTexture("_MetallicGlossMap", textures.metallic);
    // The detail and metallic keywords follow their textures: on when there is one, off when it is
    // missing.
    SetKeyword(material, "_DETAIL_MULX2", textures.detail);
    SetKeyword(material, "_METALLICGLOSSMAP", textures.metallic);

    // Found anywhere in the name, so "Mobile/Particles/VertexLit Blended" counts.
    const bool isParticle = ShaderName(material).find("Particles/") != std::string::npos;
    material.SetFloat("_Metallic", isParticle ? smoothnessMetallic : metallic);
    material.SetFloat("_Shininess", smoothness);
    material.SetFloat("_Glossiness", smoothness);
    // Not every shader has this property, so it is set only where it exists.
    if (material.HasProperty("_GlossMapScale")) material.SetFloat("_GlossMapScale", smoothness);

    // Offset and scale are stored with a third component of 0, which is dropped here.
    material.SetMainTextureOffset(Vector2(txOffset));
    material.SetMainTextureScale(Vector2(txScale));
    SetKeyword(material, "_EMISSION", isEmission);
    material.SetColor("_EmissionColor", emissionColor);
}

}  // namespace vantro
