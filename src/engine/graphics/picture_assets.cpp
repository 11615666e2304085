/*
 * Turns the bytes of a picture into a texture, or into a sprite with its own texture. Both
 * decoders first read the optional settings file beside the picture, each with its own default
 * wrap mode, and then share `MakeTexture`. The sprite decoder alone uses the pivot, pixels per
 * unit and border.
 */
#include "engine/graphics/picture_assets.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_store.h"
#include "engine/graphics/sprite.h"
#include "engine/io/json.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

// The member initialisers are the defaults for keys that a settings file leaves out.
struct PictureSettings {
    static void Describe(Description<PictureSettings>& type) {
        type.Name("PictureSettings").Native();
        type.Field("mipmaps", &PictureSettings::mipmaps);
        type.Field("filterMode", &PictureSettings::filterMode);
        type.Field("wrapMode", &PictureSettings::wrapMode);
        type.Field("pivot", &PictureSettings::pivot);
        type.Field("pixelsPerUnit", &PictureSettings::pixelsPerUnit);
        type.Field("border", &PictureSettings::border);
    }

    bool mipmaps = true;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    Vector2 pivot{0.5f};
    float pixelsPerUnit = Sprite::defaultPixelsPerUnit;
    Vector4 border;
};

PictureSettings ReadSettings(const AssetFile& file, TextureWrapMode defaultWrap) {
    // Only the wrap mode differs between callers; the other members keep their initialisers.
    PictureSettings settings{.wrapMode = defaultWrap};
    // "Art/Star.png" looks for "Art/Star.settings", so a "Star.jpg" in the same folder would share
    // it.
    const std::string path = fs::path(file.path).replace_extension(".settings");
    // The binary search relies on `Files()` being sorted. A file without a store simply gets the
    // defaults.
    if (file.store && std::ranges::binary_search(file.store->Files(), path)) {
        JsonReader{.strict = true}.Fill(Borrow(settings), ParseJson(AsText(file.store->Read(path))));
    }
    return settings;
}

Ref<Texture2D> MakeTexture(const AssetFile& file, const PictureSettings& settings) {
    Ref<Texture2D> texture = Create<Texture2D>(DecodeImage(file.bytes), settings.mipmaps);
    // The name is the file's without folder and extension: "Art/Star.png" becomes "Star".
    texture->SetName(fs::path(file.path).stem());
    texture->filterMode = settings.filterMode;
    texture->wrapMode = settings.wrapMode;
    return texture;
}

}  // namespace

Ref<Object> DecodeTextureAsset(const AssetFile& file) {
    return MakeTexture(file, ReadSettings(file, TextureWrapMode::Repeat));
}

Ref<Object> DecodeSpriteAsset(const AssetFile& file) {
    const PictureSettings settings = ReadSettings(file, TextureWrapMode::Clamp);
    // The texture is made anew here, so its clamping does not affect the one that
    // `DecodeTextureAsset` makes from the same picture.
    const Ref<Sprite> sprite =
        Create<Sprite>(*MakeTexture(file, settings), std::nullopt, settings.pivot, settings.pixelsPerUnit);
    sprite->border = settings.border;
    return sprite;
}

}  // namespace vantro
