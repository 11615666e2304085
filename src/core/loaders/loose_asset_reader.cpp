/*
 * Turns a request into loaded results. Read takes built-in resources through ReadResource and the
 * other locations through ReadFromFolder, which settles the folder, then the stored form of the
 * file, and tries a direct read before it falls back on the URL loader. The bytes then go to
 * Decode, or for an atlas description to ReadAtlasImage, which reads a second file. Results are
 * written into the caller's asset, which therefore has to outlive the task. Failures leave as
 * exceptions.
 */
#include "core/loaders/loose_asset_reader.h"

#include "core/loaders/base_urls.h"
#include "core/loaders/sprite_atlas.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"

namespace vantro {
namespace {

SpriteMap ResourceSprites(const std::string& path) {
    SpriteMap sprites;
    // Two sprites of one name share a place in the map, and the later one stays.
    for (const Ref<Sprite>& sprite : LoadAllResources<Sprite>(path)) sprites[sprite->Name()] = sprite;
    if (sprites.empty()) throw Error("There are no sprites at {}", path);
    return sprites;
}

void ReadResource(LooseAsset& asset) {
    switch (asset.type) {
        case AssetType::Sprite:
            asset.sprite = RequireResource<Sprite>(asset.url);
            asset.texture = asset.sprite->texture;
            break;
        case AssetType::Texture2D:
            asset.texture = RequireResource<Texture2D>(asset.url);
            break;
        case AssetType::Sprites:
            asset.sprites = ResourceSprites(asset.url);
            break;
        case AssetType::AudioClip:
            asset.audioClip = RequireResource<AudioClip>(asset.url);
            break;
        case AssetType::Text:
            asset.text = RequireResource<TextAsset>(asset.url)->Text();
            break;
        case AssetType::Bytes:
            asset.bytes = RequireResource<TextAsset>(asset.url)->Data();
            break;
    }
}

void Decode(LooseAsset& asset, const LooseFile& file) {
    switch (asset.type) {
        case AssetType::Sprite:
            asset.texture = file.DecodeTexture(asset.textureReadonly);
            asset.sprite = Create<Sprite>(*asset.texture);
            break;
        case AssetType::Texture2D:
            asset.texture = file.DecodeTexture(asset.textureReadonly);
            // DecodeTexture has set Clamp, so the requested mode has to be set after it.
            asset.texture->wrapMode = asset.warpMode;
            break;
        case AssetType::Sprites:
            throw Error("{} is no atlas description", asset.url);
        case AssetType::AudioClip:
            // Only DecodeTexture undoes a disguise: sounds, texts and raw bytes are taken in the
            // order in which they are stored.
            asset.audioClip = Create<AudioClip>(DecodeSound(file.Data()));
            asset.audioClip->SetName(asset.url);
            break;
        case AssetType::Text:
            asset.text = TextOfFile(file.Data());
            break;
        case AssetType::Bytes:
            asset.bytes = file.Data();
            break;
    }
}

}  // namespace

Task LooseAssetReader::Read(LooseAsset& asset) const {
    if (asset.path != AssetPath::Resources) {
        co_await ReadFromFolder(asset);
        co_return;
    }
    if (asset.type != AssetType::Sprites) co_await NextFrame();
    ReadResource(asset);
}

std::string LooseAssetReader::BaseUrl(const LooseAsset& asset) const {
    const std::string folder = asset.useSearchPath ? searchPath : "";
    const std::string file = folder + asset.url;
    // With the search path "en/" and the URL "a.png", this looks for a writable "en/a.png" or
    // "en/a.png.txt". The result is only the part before the URL, which the callers append
    // themselves.
    if (asset.path == AssetPath::PersistentData || HasWritableCopy(file) ||
        HasWritableCopy(file + LooseFile::disguiseExtension)) {
        return PersistentDataPath() + folder;
    }
    // The search path is added to the streaming folder, not to the temporary cache.
    return asset.path == AssetPath::TemporaryCache ? TemporaryCachePath() : StreamingAssetPath() + folder;
}

LooseFile LooseAssetReader::FileAt(std::string url) const {
    return {std::move(url), priorityLoadEncrypted ? LooseFile::Order::DisguisedFirst : LooseFile::Order::PlainFirst};
}

Task LooseAssetReader::ReadFromFolder(LooseAsset& asset) const {
    if (debug) LogInfo("ResManager>>>>> Load Start :{}->{}", asset.PathName(), asset.url);
    const std::string url = BaseUrl(asset) + asset.url;
    LogInfo("ResManager>>>>> url :{}", url);

    LooseFile file = FileAt(url);
    // The description is then read in its plain form only; the image of the atlas still goes
    // through FileAt and may be disguised.
    if (asset.type == AssetType::Sprites && priorityLoadEncrypted) file = LooseFile(url, LooseFile::Order::PlainOnly);
    if (asset.type != AssetType::AudioClip && file.ReadDirectly()) {
        if (debug) LogInfo("ResManager>>>>> Load Success :{}->{}", asset.PathName(), asset.url);
        // A direct read finishes without waiting, so the frame is given up here.
        co_await NextFrame();
    } else {
        co_await file.Fetch();
        if (debug) LogInfo("ResManager>>>>> Load Success :{}", url);
    }

    if (asset.type == AssetType::Sprites && asset.url.ends_with(atlasExtension)) {
        Task cut = ReadAtlasImage(asset, TextOfFile(file.Data()));
        co_await cut;
    } else {
        Decode(asset, file);
    }
}

Task LooseAssetReader::ReadAtlasImage(LooseAsset& asset, std::string xml) const {
    // "ui/icons.xml" leads to "ui/icons.png". The caller has checked the ending, so rfind finds
    // it.
    LooseFile image = FileAt(BaseUrl(asset) + asset.url.substr(0, asset.url.rfind(atlasExtension)) + ".png");
    if (!image.ReadDirectly()) co_await image.Fetch();
    const Ref<Texture2D> texture = image.DecodeTexture(asset.textureReadonly);
    // CutAtlas raises its errors before anything is stored, so a faulty description leaves neither
    // sprites nor texture in the asset.
    asset.sprites = CutAtlas(*texture, xml);
    asset.texture = texture;
}

}  // namespace vantro
