// Shows an image that `ResManager` loads by URL: on the object's UI image or sprite renderer, or as a material's
// texture. Of an atlas it shows one frame. A load that fails changes nothing.
//
// Components with the same URL share one asset, so disposing it through one takes it from all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/loaders/res_manager.h"
#include "engine/graphics/material.h"
#include "engine/reflect/event.h"

namespace vantro {

class DynamicAsset : public Component {
public:
    // Loads the components' images as one group, and then shows them all in the same frame.
    static void Init(const std::vector<Ref<DynamicAsset>>& components, const std::function<void()>& onInited,
                     const std::function<void(float)>& onProgress);
    static ResManager::AssetPointer CreateAsset(const std::string& url, bool textureReadonly);
    // What a UI image shows meanwhile; without a sprite it would be a white box.
    static Sprite& TransparentSprite();

    static void Describe(Description<DynamicAsset>& type);

    bool autoLoad = false;  // When it starts.
    bool textureReadonly = true;
    bool replaceMatTexture = false;
    Ref<Material> material;
    std::string nameId = "_MainTex";
    bool restoreOnDisable = false;  // Puts `prevTex` into the material when disabled or cleared.
    Ref<Texture> prevTex;
    bool cacheAsset = false;        // The asset survives scene loads.
    bool autoDisposeAsset = false;  // Unless cached, the asset is disposed with this component.

    Event<> onInited;  // A loaded image has been shown.

    const std::string& Url();  // Without the manager's search path.
    void SetUrl(std::string url);
    const std::string& FrameName() const { return frameName_; }
    void SetFrameName(std::string frameName);
    const ResManager::AssetPointer& GetAsset() const { return asset_; }

    virtual void LoadSprite();
    virtual void ShowSprite();
    virtual void RemoveSprite(bool disposeAsset);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override { RestoreMaterial(); }
    void OnDestroy() override;

private:
    void Adopt(ResManager::AssetPointer asset);
    Sprite* SpriteToShow();
    void Display(Sprite* sprite);
    void RestoreMaterial();

    std::string url_;
    std::string frameName_;
    ResManager::AssetPointer asset_;
    bool started_ = false;
};

}  // namespace vantro
