/*
 * Runs bundle loads as tasks of one shared component. LoadAsset answers at once from loaded_,
 * joins a load in pending_, or starts Load, which waits for a slot, brings the dependencies,
 * fetches the bundle and lets Answer call everyone who asked for that URL. Loads overlap at each
 * co_await, so loaded_ is looked up again after a wait instead of being trusted from before.
 * DisposeAll cuts across all of this by stopping the tasks and clearing the shared state.
 */
#include "core/loaders/asset_bundle_manager.h"

#include <algorithm>

#include "core/loaders/base_urls.h"
#include "engine/assets/url_wait.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/singleton.h"

namespace vantro {
namespace {

// The main app's common bundle serves every folder.
constexpr char commonBundle[] = "comm.vantro3d";
constexpr char mainCommonBundleUrl[] = "mainapp/comm.vantro3d";

}  // namespace

AssetBundleManager& AssetBundleManager::Instance() {
    return Singleton<AssetBundleManager>::GetOrCreate();
}

bool AssetBundleManager::IsInited() {
    return Singleton<AssetBundleManager>::Current();
}

void AssetBundleManager::Describe(Description<AssetBundleManager>& type) {
    using Self = AssetBundleManager;
    type.Name("Halvork.AssetBundleManager").Base<Component>();
    type.StaticProperty("Instance", &Instance);
    type.StaticMethod("IsInited", &IsInited);
    type.Field("disposeAssetsOnSceneLoad", &Self::disposeAssetsOnSceneLoad);
    type.Field("maxLoadingCount", &Self::maxLoadingCount);
    type.Field("debug", &Self::debug);
    type.Method("LoadAsset", [](Self& self, const std::string& url, BundleCallback onLoaded, Callback onLoadFailed) {
        self.LoadAsset(url, std::move(onLoaded), std::move(onLoadFailed));
    });
    type.Method("LoadAssetByAsyn", &Self::LoadAssetByAsyn);
    type.Method("LoadAssetBundleManifest", &Self::LoadAssetBundleManifest);
    type.Method("GetAssetBundle", &Self::GetAssetBundle);
    type.Method("GetDependBundles", &Self::GetDependBundles);
    type.Method("DisposeAsset", &Self::DisposeAsset);
    type.Method("DisposeAll", &Self::DisposeAll).Defaults(std::vector<std::string>());
}

void AssetBundleManager::Awake() {
    // An instance that fails to claim the singleton leaves before it subscribes, so it does not
    // react to scene loads.
    if (!Singleton<AssetBundleManager>::Claim(*this, "[AssetBundleManager]")) return;
    // Only a scene that replaces the others clears the bundles; one loaded in another mode leaves
    // them.
    Service<SceneManager>().sceneLoaded.Add(*this, [this](const std::string&, LoadSceneMode mode) {
        if (mode == LoadSceneMode::Single && disposeAssetsOnSceneLoad) DisposeAll();
    });
    // A limit of 0 becomes 1 and one of 50 becomes 20. With 0 left in place, WaitForFree would
    // never find a free slot.
    maxLoadingCount = LoadSlots::ClampLimit(maxLoadingCount);
}

TaskHandle AssetBundleManager::LoadAsset(const std::string& bundleUrl, BundleCallback onLoaded, Callback onLoadFailed) {
    if (AssetBundle* bundle = GetAssetBundle(bundleUrl)) {
        if (onLoaded) onLoaded(*bundle);
        return {};
    }
    Request request{bundleUrl, std::move(onLoaded), std::move(onLoadFailed)};
    // pending_ lists a request only once its load has a slot. Two requests for one URL that both
    // come while the slots are full therefore start a load each; the first to finish answers those
    // pending by then, and the other finds the bundle in loaded_.
    if (std::ranges::count(pending_, bundleUrl, &Request::url) == 0) {
        return StartTask(Load(std::move(request), Role::Assets));
    }
    pending_.push_back(std::move(request));
    return {};
}

Task AssetBundleManager::LoadAssetByAsyn(std::string bundleUrl, BundleCallback onLoaded, Callback onLoadFailed) {
    // The load is the manager's own task: others may join it, so it must not end with the caller's.
    const TaskHandle load = LoadAsset(bundleUrl, std::move(onLoaded), std::move(onLoadFailed));
    co_await WaitFor(load);
}

void AssetBundleManager::LoadAssetBundleManifest(const std::string& manifestUrl, const Callback& onLoaded) {
    // Also after a failure, which may only mean that another request was faster.
    const auto report = [=, this] {
        if (onLoaded && manifests_.Has(manifestUrl)) onLoaded();
    };
    if (manifests_.Has(manifestUrl)) return report();
    const auto take = [=, this](AssetBundle& bundle) {
        manifests_.TakeFrom(bundle, manifestUrl, debug);
        // Passes false, unlike Unload below, because the manifest just taken from the bundle stays
        // in use after the bundle is let go.
        bundle.Unload(false);
        report();
    };
    StartTask(Load({manifestUrl, take, report}, Role::Manifest));
}

Task AssetBundleManager::Load(Request request, Role role) {
    // With a limit of 5 and 5 slots taken, a sixth load waits here frame by frame. Nothing
    // suspends between the end of the wait and Take, so two waiting loads cannot both take the
    // last slot.
    co_await slots_.WaitForFree(maxLoadingCount);
    LoadSlots::Slot slot = slots_.Take();
    // Copied before the request is moved away, since the URL is needed to the end of the load.
    const std::string url = request.url;
    pending_.push_back(std::move(request));

    if (role == Role::Assets) co_await LoadDependencies(url);
    // Looked up only now because another load may have brought this bundle, perhaps as a
    // dependency, during the waits above.
    Ref<AssetBundle> bundle = GetAssetBundle(url);
    const char* successText = role == Role::Assets ? "加载成功" : nullptr;
    if (!bundle) co_await Fetch(url, successText, bundle);
    Answer(url, bundle);

    // Drops this load's share of the token before the count is logged: with two other loads
    // running, the log says 2, not 3.
    slot.reset();
    if (debug) LogInfo("AssetBundleManager>>>>> Load CurrentCount :{}", slots_.Taken());
}

Task AssetBundleManager::LoadDependencies(std::string bundleUrl) {
    const std::string manifestUrl = BundleManifests::UrlFor(bundleUrl);
    // If the manifest cannot be loaded, the list below is empty and the bundle is loaded without
    // dependencies.
    if (!manifests_.Has(manifestUrl)) co_await manifests_.Load(manifestUrl, debug);

    const std::vector<std::string> dependencies = GetDependBundles(bundleUrl);
    // Dependencies are fetched one after another within the slot of the load that needs them. One
    // that fails does not stop the rest, nor the bundle itself.
    for (const std::string& url : dependencies) {
        // For "glimvat/comm.vantro3d" the part after the last slash is "comm.vantro3d", so it is
        // skipped if the main app's copy is loaded. A URL without a slash is compared whole, as
        // npos + 1 is 0.
        if (url.substr(url.rfind('/') + 1) == commonBundle && GetAssetBundle(mainCommonBundleUrl)) continue;
        if (debug) LogInfo("AssetBundleManager>>> 加载依赖:{}", url);
        Ref<AssetBundle> bundle = GetAssetBundle(url);
        if (!bundle) co_await Fetch(url, "加载依赖成功", bundle);
    }
}

// Without a `successText` the bundle is not kept.
Task AssetBundleManager::Fetch(std::string url, const char* successText, Ref<AssetBundle>& bundle) {
    UrlRequest request(NewestUrlOf(url));
    co_await WaitFor(request);
    // Another load may have stored the same bundle during the wait. Using that one keeps a single
    // copy per URL in loaded_.
    bundle = GetAssetBundle(url);
    if (bundle) co_return;

    bundle = AssetBundle::LoadFromMemory(request.Data());
    if (!bundle) {
        if (debug) LogWarning("AssetBundleManager>>> 加载失败:{}", url);
    } else if (successText) {
        loaded_[url] = bundle;
        if (debug) LogInfo("AssetBundleManager>>> {}:{}", successText, url);
    }
}

void AssetBundleManager::Answer(const std::string& url, const Ref<AssetBundle>& bundle) {
    // Taken out first, so that a callback may ask again, dispose the bundle, or dispose everything.
    std::vector<Request> requests;
    const auto isFor = [&](const Request& request) { return request.url == url; };
    // Walks backwards for the newest first: from pending A1, B, A2 the requests for A come out as
    // A2, A1, and B stays pending.
    std::copy_if(pending_.rbegin(), pending_.rend(), std::back_inserter(requests), isFor);
    std::erase_if(pending_, isFor);

    const int disposalsBefore = disposals_;
    for (const Request& request : requests) {
        // A callback that called DisposeAll has changed the count. The remaining requests are
        // dropped, as the bundle they would be given may be unloaded.
        if (disposals_ != disposalsBefore) return;
        if (!bundle) {
            if (request.onLoadFailed) Guarded(request.onLoadFailed);
        } else if (request.onLoaded) {
            Guarded([&] { request.onLoaded(*bundle); });
        }
    }
}

AssetBundle* AssetBundleManager::GetAssetBundle(const std::string& bundleUrl) const {
    const auto found = loaded_.find(bundleUrl);
    return found == loaded_.end() ? nullptr : found->second.Get();
}

std::vector<std::string> AssetBundleManager::GetDependBundles(const std::string& bundleUrl) const {
    return manifests_.DependenciesOf(bundleUrl);
}

// Only this bundle goes; the dependencies that were loaded for it stay until they are disposed
// themselves.
void AssetBundleManager::DisposeAsset(const std::string& bundleUrl) {
    if (!loaded_.contains(bundleUrl)) return;
    Unload(bundleUrl);
    if (debug) LogInfo("AssetBundleManager>>> Dispose:{}", bundleUrl);
}

void AssetBundleManager::DisposeAll(const std::vector<std::string>& excludes) {
    // Tells an Answer that is in the middle of its callbacks to stop.
    ++disposals_;
    StopAllTasks();
    // A stopped load may still hold its old token. A new one makes the count start from zero
    // regardless.
    slots_.Reset();
    pending_.clear();
    // Goes through a copy because Unload erases from loaded_. An exclude of "glimvat" keeps
    // "glimvat/slime_panels_main.vantro3d", since it may match anywhere in the URL.
    for (const auto& entry : std::map(loaded_)) {
        const auto isInUrl = [&](const std::string& text) { return entry.first.find(text) != std::string::npos; };
        if (std::ranges::none_of(excludes, isInUrl)) Unload(entry.first);
    }
}

void AssetBundleManager::Unload(const std::string& bundleUrl) {
    if (AssetBundle* bundle = GetAssetBundle(bundleUrl)) bundle->Unload(true);
    loaded_.erase(bundleUrl);
}

}  // namespace vantro
