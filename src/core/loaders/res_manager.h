// Loads loose images, atlases, sounds, texts and bytes for the scripts, a few at a time, and keeps them until they are
// disposed. A load that failed is remembered, and not tried again until the failure is forgotten.
//
// Any callback may be empty, and may run before the call that was given it returns.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/loaders/load_slots.h"
#include "core/loaders/loose_asset_reader.h"
#include "engine/scene/component.h"

namespace vantro {

class ResManager : public Component {
public:
    using Asset = LooseAsset;
    using AssetPointer = std::shared_ptr<Asset>;
    using Group = std::vector<AssetPointer>;
    using AssetCallback = std::function<void(AssetPointer)>;
    using UrlCallback = std::function<void(const std::string&)>;

    static ResManager& Instance();
    static bool IsInited();

    static void Describe(Description<ResManager>& type);

    std::string searchPath;  // Put before the URL of each asset that uses it.
    bool disposeAssetsOnSceneLoad = true;
    bool priorityLoadEncrypted = false;  // Try "<url>.txt" before "<url>".
    int maxLoadingCount = LoadSlots::defaultLimit;
    bool debug = true;

    // `onLoaded` gets the cached asset, which is `asset` itself only if this request loaded it.
    void LoadAsset(AssetPointer asset, AssetCallback onLoaded, AssetCallback onLoadFailed);
    // The callbacks' array fills in the order of completion; a failure leaves its place as it was. An empty group
    // reports nothing.
    void LoadGroup(const Group& assets, std::function<void(const Group&)> onLoaded,
                   std::function<void(const Group&, float)> onProgress);
    AssetPointer GetAsset(const std::string& url, AssetPath path) const;
    int LoadingCount() const { return slots_.Taken(); }

    // These pass by the cache, the failures and the slots.
    void LoadTexture2DFromStreamingAsset(const std::string& url, std::function<void(Texture2D&)> onLoaded,
                                         bool readOnly, UrlCallback onLoadFailed, bool useSearchPath);
    void LoadSpriteFromStreamingAsset(const std::string& url, std::function<void(Sprite&)> onLoaded, Vector2 pivot,
                                      UrlCallback onLoadFailed, bool useSearchPath);

    void DisposeAsset(Asset& asset);
    void DisposeAsset(const std::string& url, AssetPath path);
    void DisposeAsset(const Texture2D* texture);
    void DisposeAsset(const Sprite* sprite);  // For a frame, its whole atlas.
    // Also stops every load, without a callback, and forgets all failures.
    void DisposeAll(bool containCache);

    void RemoveAssetDontDispose(const std::string& url, AssetPath path);
    void RemoveFailedAsset(const std::string& url, AssetPath path) { failed_.erase(Asset::KeyOf(url, path)); }
    void ClearFailedAssets() { failed_.clear(); }

protected:
    void Awake() override;

private:
    struct Request;

    LooseAssetReader Reader() const { return {searchPath, priorityLoadEncrypted, debug}; }
    // Each answers the request if its outcome is known.
    bool ServeFailure(const Request& request) const;
    bool ServeFromCache(const Request& request, const char* mismatchPrefix) const;
    Task AwaitOtherLoad(Request request);
    Task Load(Request request);
    void Report(const Request& request, bool succeeded);
    void LogLoadingCount() const;
    Task LoadTexture(std::string url, std::function<void(Texture2D&)> onLoaded, bool readOnly,
                     UrlCallback onLoadFailed);
    void DisposeEntry(std::string key);

    // By `Asset::Key`.
    std::map<std::string, AssetPointer> loaded_;
    std::set<std::string> failed_;
    std::set<std::string> loading_;
    LoadSlots slots_;
};

}  // namespace vantro
