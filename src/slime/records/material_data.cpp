/*
 * Turns material records back into materials. Both kinds copy a built-in template by name, load
 * the textures that the record names and set the properties through MaterialFields. They differ in
 * where textures come from and in who owns the result: the saved record hands everything to its
 * caller, while the script-side one remembers its materials and textures and gets rid of them when
 * it builds again.
 */
#include "slime/records/material_data.h"

#include "core/util/local_files.h"
#include "core/util/storage_paths.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "slime/records/resource_folders.h"
#include "slime/records/serializable.h"
#include "slime/records/slime_view_helper.h"

namespace vantro {
namespace {

// The name may come from a stranger's gift, so it must not lead out of the app's folders.
std::string FindPicture(const std::string& name) {
    // The "./" makes the name relative before it is checked. An empty result stands for a refused
    // name, and ReadPicture turns it into null without reading a file.
    return StaysInsideFolder("./" + name) ? CheckPicturePath(name) : "";
}

Ref<Texture> ReadPicture(const std::string& path) {
    return path.empty() ? nullptr : ReadTextureFromFile(path);
}

// A picture file wins over a built-in resource of the same name.
Ref<Texture> LoadSavedTexture(const std::string& name) {
    const std::string path = FindPicture(name);
    if (Ref<Texture> texture = ReadPicture(path)) {
        // Named as in the record, because MaterialFields::Of reads texture names: a record
        // captured from this material will then name the same picture.
        texture->SetName(name);
        return texture;
    }
    // For "dots" this tries "Textures/dots", then "Textures_add/dots", then "dots", and stops at
    // the first that loads.
    for (const std::string& resource : {texturePath + name, addedTexturePath + name, name}) {
        if (Ref<Texture> texture = LoadResource<Texture2D>(resource)) return texture;
    }
    SlimeViewHelper::ShowLog(fmt::format("没有找到Texture：{}  path=={}", name, path));
    return nullptr;
}

// Looks among picture files only and does not fall back on the built-in resources. Null leaves the
// slot without a texture.
Ref<Texture> LoadScriptTexture(const std::string& name) {
    const std::string path = FindPicture(name);
    Ref<Texture> texture = ReadPicture(path);
    if (!texture) LogWarning("#SlimeDataSource::LoadTexture, can not find texture：{}  path=={}", name, path);
    return texture;
}

void Release(Ref<Material>& material) {
    // The main texture is reached through the material, so it has to be unloaded before the
    // material is destroyed.
    if (material) UnloadAsset(material->MainTexture());
    // The exchange clears the caller's reference before Destroy runs, so the record never points
    // to a destroyed material.
    Destroy(std::exchange(material, nullptr));
}

template <class ColorAs, class VectorAs, class Record>
void DescribeFields(Description<Record>& type) {
    type.Field("name", &MaterialFields::name);
    FieldAs<ColorAs>(type, "color", &MaterialFields::color);
    type.Field("mainTx", &MaterialFields::mainTx);
    type.Field("normalTx", &MaterialFields::normalTx);
    type.Field("detailAlbedoTx", &MaterialFields::detailAlbedoTx);
    type.Field("metallicTx", &MaterialFields::metallicTx);
    type.Field("smoothness", &MaterialFields::smoothness);
    type.Field("smoothnessMetallic", &MaterialFields::smoothnessMetallic);
    type.Field("metallic", &MaterialFields::metallic);
    type.Field("normalScale", &MaterialFields::normalScale);
    FieldAs<VectorAs>(type, "txOffset", &MaterialFields::txOffset);
    FieldAs<VectorAs>(type, "txScale", &MaterialFields::txScale);
    type.Field("isEmission", &MaterialFields::isEmission);
    FieldAs<ColorAs>(type, "emissionColor", &MaterialFields::emissionColor);
    type.Field("userTexturePng", &MaterialFields::userTexturePng);
}

}  // namespace

void MaterialData::Describe(Description<MaterialData>& type) {
    type.Name("MaterialData").Native();
    DescribeFields<SerializableColor, SerializableVector3>(type);
    type.Field("version", &MaterialData::version);
}

Ref<Material> MaterialData::GetMaterial() const {
    // The copy is new on each call and nothing here remembers it. A missing template is logged,
    // and null goes back to the caller.
    Ref<Material> material = CopyTemplate();
    if (material) {
        Apply(*material);
    } else {
        SlimeViewHelper::ShowLog("没找到 Material: " + TemplatePaths());
    }
    return material;
}

void MaterialData::Apply(Material& material) const {
    SetProperties(material, LoadTextures(&LoadSavedTexture));
    // SetProperties leaves the normal scale out, so it is set separately.
    SlimeViewHelper::SetFloat_BumpScale(&material, normalScale);
}

namespace slime_impl {

void MaterialData::Describe(Description<MaterialData>& type) {
    type.Name("SlimeImpl.MaterialData");
    type.Constructor<>();
    DescribeFields<Color, Vector3>(type);
    // These two are built from the record and are not values of it, hence the Transient mark.
    type.Field("lastMaterial", &MaterialData::lastMaterial).Transient();
    type.Field("lastMaterial2", &MaterialData::lastMaterial2).Transient();
    type.Method("Init", &MaterialData::Init);
    type.Method("GetMaterial", &MaterialData::GetMaterial);
    type.Method("GetStandardMaterial", &MaterialData::GetStandardMaterial);
    type.Method("Apply", &MaterialData::Apply);
    type.Method("Clean", &MaterialData::Clean);
}

Ref<Material> MaterialData::GetMaterial() {
    // Returns before the release, so a record without a name leaves the last material as it is.
    if (name.empty()) return nullptr;
    Release(lastMaterial);
    lastMaterial = CopyTemplate();
    // Without a template lastMaterial stays null, and the textures of the earlier build remain
    // until the next Apply or Clean.
    if (lastMaterial) Apply(*lastMaterial);
    return lastMaterial;
}

Ref<Material> MaterialData::GetStandardMaterial() {
    // Only lastMaterial2 is released here; the material from GetMaterial is a separate object and
    // stays.
    Release(lastMaterial2);
    lastMaterial2 = Create<Material>(Shader::Require("Standard"));
    Apply(*lastMaterial2);
    return lastMaterial2;
}

void MaterialData::Apply(Material& material) {
    // The material's own main texture may be its template's: it is let go of, and ends when nobody else has it.
    Clean();
    // Remembered so that the next Clean can destroy them. A record holds one set, so applying it
    // to a second material ends the textures it loaded for the first.
    textures_ = LoadTextures(&LoadScriptTexture);
    SetProperties(material, textures_);
}

void MaterialData::Clean() {
    for (Texture* texture : {textures_.main, textures_.normal, textures_.detail, textures_.metallic}) Destroy(texture);
    // Forgets the four references, so that a second Clean does not destroy the same textures
    // again.
    textures_ = {};
}

}  // namespace slime_impl
}  // namespace vantro
