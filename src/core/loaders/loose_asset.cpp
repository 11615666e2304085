/*
 * Holds the data of one loaded asset and describes it to scripts together with its two enums. The
 * fields are filled from outside, except that the sprite is made from the texture when first asked
 * for. Release undoes both: it lets go of the loaded objects and leaves the URL, type and path as
 * they are.
 */
#include "core/loaders/loose_asset.h"

#include "core/loaders/res_manager.h"
#include "engine/assets/resources.h"

namespace vantro {

void Describe(Description<AssetType>& type) {
    type.Name("AssetType")
        .Enumerators({{"Sprite", AssetType::Sprite},
                      {"Texture2D", AssetType::Texture2D},
                      {"Sprites", AssetType::Sprites},
                      {"AudioClip", AssetType::AudioClip},
                      {"Text", AssetType::Text},
                      {"Bytes", AssetType::Bytes}});
}

void Describe(Description<AssetPath>& type) {
    type.Name("AssetPath")
        .Enumerators({{"StreamingAssets", AssetPath::StreamingAssets},
                      {"Resources", AssetPath::Resources},
                      {"PersistentData", AssetPath::PersistentData},
                      {"TemporaryCache", AssetPath::TemporaryCache}});
}

void LooseAsset::Describe(Description<LooseAsset>& type) {
    type.Name("ResManager.Asset");
    type.Constructor<>();
    type.Constructor<std::string, AssetType, AssetPath, bool>();
    type.Field("url", &LooseAsset::url);
    type.Field("type", &LooseAsset::type);
    type.Field("path", &LooseAsset::path);
    type.Field("sprites", &LooseAsset::sprites);
    // Gives the bare field, which may be null, while the "sprite" property below creates the
    // sprite if it is missing.
    type.Field("_sprite", &LooseAsset::sprite);
    type.Field("texture", &LooseAsset::texture);
    type.Field("audioClip", &LooseAsset::audioClip);
    type.Field("text", &LooseAsset::text);
    type.Field("bytes", &LooseAsset::bytes);
    type.Field("meshType", &LooseAsset::meshType);
    type.Field("textureReadonly", &LooseAsset::textureReadonly);
    type.Field("warpMode", &LooseAsset::warpMode);
    type.Field("useSearchPath", &LooseAsset::useSearchPath);
    type.Field("cached", &LooseAsset::cached);
    type.Property("pathName", &LooseAsset::PathName);
    type.Property("sprite", &LooseAsset::GetSprite);
    type.Method("CreateSprite", &LooseAsset::CreateSprite);
    // Goes through the manager, which shares its assets between users, instead of calling Release
    // directly.
    type.Method("Dispose", [](LooseAsset& self) { ResManager::Instance().DisposeAsset(self); });
}

// The path kind comes first so that one URL in two places gives two keys: "a.png" becomes
// "StreamingAssetsa.png" or "Resourcesa.png".
std::string LooseAsset::KeyOf(const std::string& url, AssetPath path) {
    return EnumName(path) + url;
}

std::string LooseAsset::PathName() const {
    return EnumName(path);
}

Sprite* LooseAsset::GetSprite() {
    // Centred, and kept for later calls. Without a texture the result is null, and the next call
    // tries again.
    if (!sprite) sprite = CreateSprite(Vector2(0.5f));
    return sprite;
}

// Makes a new sprite at each call and does not store it, so Release does not reach a sprite that a
// caller got from here.
Ref<Sprite> LooseAsset::CreateSprite(Vector2 pivot) const {
    return texture ? Create<Sprite>(*texture, std::nullopt, pivot) : nullptr;
}

void LooseAsset::Release() {
    // Objects from Resources are handed to UnloadAsset and others destroyed at once. The frames of
    // an atlas are destroyed in both cases.
    const auto release = path == AssetPath::Resources ? &UnloadAsset : &DestroyImmediate;
    for (const auto& [name, frame] : sprites.value_or(SpriteMap())) DestroyImmediate(frame);
    // Each field is emptied before its object is released, and the sprite goes before the texture
    // it was made from.
    release(std::exchange(sprite, nullptr));
    release(std::exchange(texture, nullptr));
    release(std::exchange(audioClip, nullptr));
    sprites.reset();
    text.reset();
    bytes.reset();
}

}  // namespace vantro
