// Loads bundles by their URL ("glimvat/slime_panels_main.vantro3d") with those that they depend on, a few at a time,
// and keeps them until they are disposed. A copy in the writable folder wins over the packaged one.
//
// Requests for one bundle share one load, and are answered from the newest to the oldest. Any callback may be empty. A
// failure is not remembered.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/loaders/bundle_manifests.h"
#include "core/loaders/load_slots.h"
#include "engine/scene/component.h"

namespace vantro {

class AssetBundleManager : public Component {
public:
    using BundleCallback = std::function<void(AssetBundle&)>;
    using Callback = std::function<void()>;

    static AssetBundleManager& Instance();
    static bool IsInited();

    static void Describe(Description<AssetBundleManager>& type);

    bool disposeAssetsOnSceneLoad = false;
    int maxLoadingCount = LoadSlots::defaultLimit;
    bool debug = false;

    // A bundle that is loaded already is given inside the call. The handle names the load, if this request began one.
    TaskHandle LoadAsset(const std::string& bundleUrl, BundleCallback onLoaded, Callback onLoadFailed = {});
    // Ends with the load that it begins; at once if it only joins another's.
    Task LoadAssetByAsyn(std::string bundleUrl, BundleCallback onLoaded = {}, Callback onLoadFailed = {});
    // A failure calls nothing.
    void LoadAssetBundleManifest(const std::string& manifestUrl, const Callback& onLoaded);

    AssetBundle* GetAssetBundle(const std::string& bundleUrl) const;
    std::vector<std::string> GetDependBundles(const std::string& bundleUrl) const;
    int LoadingCount() const { return slots_.Taken(); }

    // Together with every asset loaded from it.
    void DisposeAsset(const std::string& bundleUrl);
    // Stops every load, without a callback, and disposes the bundles whose URL contains none of `excludes`.
    void DisposeAll(const std::vector<std::string>& excludes = {});

protected:
    void Awake() override;

private:
    struct Request {
        std::string url;
        BundleCallback onLoaded;
        Callback onLoadFailed;
    };
    enum class Role { Assets, Manifest };  // A manifest's bundle has no dependencies and is not kept.

    Task Load(Request request, Role role);
    Task LoadDependencies(std::string bundleUrl);
    Task Fetch(std::string url, const char* successText, Ref<AssetBundle>& bundle);
    void Answer(const std::string& url, const Ref<AssetBundle>& bundle);
    void Unload(const std::string& bundleUrl);

    std::map<std::string, Ref<AssetBundle>> loaded_;
    std::vector<Request> pending_;  // Of the loads that hold a slot.
    BundleManifests manifests_;
    LoadSlots slots_;
    int disposals_ = 0;
};

}  // namespace vantro
