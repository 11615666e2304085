/*
 * Connects a component's URL and frame name to an asset of ResManager. LoadSprite takes the asset
 * from the manager or requests it, Adopt stores it, and ShowSprite puts it on the material, or
 * through Display on the image or renderer. Since a load can outlast the component or its URL, the
 * result is checked on arrival. RemoveSprite goes the other way and gives the asset up only when
 * told to.
 */
#include "core/loaders/dynamic_asset.h"

#include <set>

#include "core/loaders/sprite_atlas.h"
#include "engine/base/encoding.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic/image.h"

namespace vantro {
namespace {

struct Placeholder {
    Ref<Sprite> sprite;
};

}  // namespace

void DynamicAsset::Describe(Description<DynamicAsset>& type) {
    type.Name("DynamicAsset").Base<Component>();
    type.StaticMethod("Init", &Init);
    type.StaticMethod("CreateAsset", &CreateAsset);
    type.StaticProperty("transparentSprite", &TransparentSprite);
    type.Field("autoLoad", &DynamicAsset::autoLoad);
    type.Field("textureReadonly", &DynamicAsset::textureReadonly);
    type.Field("_url", &DynamicAsset::url_);
    type.Field("_frameName", &DynamicAsset::frameName_).Native();
    type.Field("replaceMatTexture", &DynamicAsset::replaceMatTexture);
    type.Field("material", &DynamicAsset::material);
    type.Field("nameId", &DynamicAsset::nameId);
    type.Field("restoreOnDisable", &DynamicAsset::restoreOnDisable);
    type.Field("prevTex", &DynamicAsset::prevTex);
    type.Field("cacheAsset", &DynamicAsset::cacheAsset);
    type.Field("autoDisposeAsset", &DynamicAsset::autoDisposeAsset);
    type.Event("onInited", &DynamicAsset::onInited);
    type.Property("url", &DynamicAsset::Url, &DynamicAsset::SetUrl);
    type.Property("frameName", &DynamicAsset::FrameName, &DynamicAsset::SetFrameName);
    type.Property("asset", &DynamicAsset::GetAsset);
    type.Method("LoadSprite", &DynamicAsset::LoadSprite);
    type.Method("ShowSprite", &DynamicAsset::ShowSprite).Native();
    type.Method("RemoveSprite", &DynamicAsset::RemoveSprite);
}

void DynamicAsset::Init(const std::vector<Ref<DynamicAsset>>& components, const std::function<void()>& onInited,
                        const std::function<void(float)>& onProgress) {
    ResManager::Group group;
    std::set<std::string> urls{""};
    for (DynamicAsset* component : components) {
        // A URL is requested once however many components have it: three components of which two
        // share a URL make a group of two. The first of them decides textureReadonly for the
        // shared asset.
        if (!component || !urls.insert(component->Url()).second) continue;
        group.push_back(CreateAsset(component->Url(), component->textureReadonly));
    }
    // Holds its own copy of the list, whose references may have become empty by the time the group
    // is done. LoadSprite then finds the loaded assets in the manager and shows them without
    // another load.
    const auto showAll = [=](const ResManager::Group&) {
        for (DynamicAsset* component : components) {
            if (component) component->LoadSprite();
        }
        if (onInited) onInited();
    };
    // With nothing to load, the components are shown inside this call and onProgress is not
    // called.
    if (group.empty()) return showAll(group);
    ResManager::Instance().LoadGroup(group, showAll, [=](const ResManager::Group&, float progress) {
        if (onProgress) onProgress(progress);
    });
}

ResManager::AssetPointer DynamicAsset::CreateAsset(const std::string& url, bool textureReadonly) {
    // The search starts at the second character, so a URL that begins with the atlas extension is
    // not taken for an atlas.
    const AssetType type = url.find(atlasExtension, 1) == std::string::npos ? AssetType::Sprite : AssetType::Sprites;
    // The path kind must match the one that LoadSprite passes to GetAsset, or a loaded asset would
    // not be found there.
    auto asset = std::make_shared<LooseAsset>(url, type, AssetPath::StreamingAssets, false);
    asset->textureReadonly = textureReadonly;
    return asset;
}

Sprite& DynamicAsset::TransparentSprite() {
    Ref<Sprite>& sprite = Service<Placeholder>().sprite;
    // One placeholder serves all images. It is made again if the sprite or its texture is gone.
    if (!sprite || !sprite->texture) {
        const Ref<Texture2D> texture = Create<Texture2D>(Bitmap(2, 2, Color32{255, 255, 255, 0}));
        sprite = Create<Sprite>(*texture, std::nullopt, Vector2(0));
    }
    return *sprite;
}

void DynamicAsset::Awake() {
    const auto* image = GetGameObject().GetComponent<Image>();
    // An image that already has a sprite keeps it until the load is done.
    if (image && !image->GetSprite()) Display(nullptr);
}

void DynamicAsset::Start() {
    started_ = true;
    if (autoLoad) LoadSprite();
}

void DynamicAsset::OnDestroy() {
    // A cached asset is left alone here even when autoDisposeAsset is set.
    if (autoDisposeAsset && !cacheAsset) RemoveSprite(true);
}

const std::string& DynamicAsset::Url() {
    if (!ResManager::IsInited()) return url_;
    const std::string& searchPath = ResManager::Instance().searchPath;
    // Shortens the stored URL itself: with the search path "res/", "res/a.png" becomes "a.png" for
    // good. That is why this getter is not const.
    if (url_.starts_with(searchPath)) url_.erase(0, searchPath.size());
    return url_;
}

void DynamicAsset::SetUrl(std::string url) {
    if (url == url_) return;
    url_ = std::move(url);
    // With autoLoad, a URL set before Start is only stored and Start loads the latest one. Without
    // autoLoad, setting the URL loads at once.
    if (started_ || !autoLoad) LoadSprite();
}

void DynamicAsset::SetFrameName(std::string frameName) {
    if (frameName == frameName_) return;
    frameName_ = std::move(frameName);
    if (frameName_.empty()) {
        RemoveSprite(false);
    } else {
        ShowSprite();
    }
}

void DynamicAsset::LoadSprite() {
    const std::string url = Url();
    if (url.empty()) return RemoveSprite(false);
    ResManager& manager = ResManager::Instance();
    if (auto cached = manager.GetAsset(url, AssetPath::StreamingAssets)) return Adopt(std::move(cached));

    // Captures the URL as it was requested. If it has been changed from "a" to "b" when "a"
    // arrives, "a" is not adopted; if the component is gone, nothing happens.
    const auto arrive = [self = Ref(this), url](ResManager::AssetPointer asset) {
        if (!self) return;
        if (self->url_.empty()) self->RemoveSprite(false);
        if (self->url_ == url) self->Adopt(std::move(asset));
    };
    manager.LoadAsset(CreateAsset(url, textureReadonly), arrive, nullptr);
}

void DynamicAsset::Adopt(ResManager::AssetPointer asset) {
    asset_ = std::move(asset);
    // Marks the shared asset, so it holds for the other components that use it too.
    if (cacheAsset) asset_->cached = true;
    ShowSprite();
    onInited.Raise();
}

void DynamicAsset::ShowSprite() {
    // A frame name set before the image arrives is only remembered; Adopt comes back here later.
    if (!asset_) return;
    if (replaceMatTexture) {
        if (material && asset_->texture) material->SetTexture(nameId, asset_->texture);
    } else if (Sprite* sprite = SpriteToShow()) {
        Display(sprite);
    }
}

// Needs asset_ to be set. For an atlas with no such frame it returns null, and ShowSprite then
// leaves what is on display. For a plain image an unknown frame name gives the whole image.
Sprite* DynamicAsset::SpriteToShow() {
    const std::optional<SpriteMap>& frames = asset_->sprites;
    if (frames && !frameName_.empty() && frames->contains(frameName_)) return frames->at(frameName_);
    const bool isAtlas = ToLowerAscii(url_).find(atlasExtension) != std::string::npos;
    return isAtlas ? nullptr : asset_->GetSprite();
}

// Without disposeAsset the asset stays held, so clearing the frame name and setting another shows
// that frame without a new load.
void DynamicAsset::RemoveSprite(bool disposeAsset) {
    if (!replaceMatTexture) Display(nullptr);
    RestoreMaterial();
    if (disposeAsset && asset_ && ResManager::IsInited()) {
        // asset_ is emptied before the manager is called, while the exchanged pointer keeps the
        // asset alive until the call is over.
        ResManager::Instance().DisposeAsset(*std::exchange(asset_, nullptr));
    }
}

void DynamicAsset::Display(Sprite* sprite) {
    if (auto* image = GetGameObject().GetComponent<Image>()) {
        // Only an image needs the placeholder; a sprite renderer is simply given null. An object
        // with both shows the sprite on its image alone.
        image->SetSprite(sprite ? sprite : &TransparentSprite());
    } else if (auto* renderer = GetGameObject().GetComponent<SpriteRenderer>()) {
        renderer->sprite = sprite;
    }
}

void DynamicAsset::RestoreMaterial() {
    // This class does not record prevTex itself: the material gets whatever was put in that field.
    if (replaceMatTexture && restoreOnDisable && material) material->SetTexture(nameId, prevTex);
}

}  // namespace vantro
