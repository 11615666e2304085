// A request to `ResManager` and, once it is loaded, the holder of the result. Scripts know it as `ResManager.Asset`.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite.h"

namespace vantro {

enum class AssetType { Sprite, Texture2D, Sprites, AudioClip, Text, Bytes };
void Describe(Description<AssetType>& type);

enum class AssetPath { StreamingAssets, Resources, PersistentData, TemporaryCache };
void Describe(Description<AssetPath>& type);

using SpriteMap = std::map<std::string, Ref<Sprite>>;

struct LooseAsset {
    LooseAsset() = default;
    LooseAsset(std::string url, AssetType type, AssetPath path, bool cached)
        : url(std::move(url)), type(type), path(path), cached(cached) {}

    static void Describe(Description<LooseAsset>& type);

    // What the cache knows it by. It ignores the type.
    static std::string KeyOf(const std::string& url, AssetPath path);
    std::string Key() const { return KeyOf(url, path); }
    std::string PathName() const;

    // If there is only a texture, a sprite is made of it and kept.
    Sprite* GetSprite();
    // A new one over the whole texture; null without a texture.
    Ref<Sprite> CreateSprite(Vector2 pivot) const;

    // Destroys the results; those that are built-in resources are only given back.
    void Release();

    std::string url;
    AssetType type = AssetType::Sprite;
    AssetPath path = AssetPath::StreamingAssets;

    std::optional<SpriteMap> sprites;
    Ref<Sprite> sprite;
    Ref<Texture2D> texture;  // Also of `sprite`, and of the frames of an atlas.
    Ref<AudioClip> audioClip;
    std::optional<std::string> text;
    std::optional<Bytes> bytes;

    SpriteMeshType meshType = SpriteMeshType::FullRect;
    bool textureReadonly = true;
    TextureWrapMode warpMode = TextureWrapMode::Clamp;
    bool useSearchPath = true;
    bool cached = false;  // Survives scene loads.
};

}  // namespace vantro
