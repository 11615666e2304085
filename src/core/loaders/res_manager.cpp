/*
 * Loads assets for scripts and answers repeated requests from memory. A request is first matched
 * against remembered failures and the cache; otherwise it starts a load, or waits for the one
 * already running under its key. Load takes a slot, reads, and hands the outcome to Report, which
 * records it before it calls back. A key stands in loading_ only during the read, and then in
 * loaded_ or failed_. The direct loads of streaming textures and sprites touch none of these.
 */
#include "core/loaders/res_manager.h"

#include "engine/base/log.h"
#include "engine/io/folders.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/singleton.h"

namespace vantro {
namespace {

// Why a load failed is nobody's concern: all failures are reported alike.
Task Attempt(Task task, bool& succeeded) {
    try {
        co_await task;
        succeeded = true;
    } catch (const std::exception&) {
        succeeded = false;
    }
}

// The file is taken by value, so the coroutine owns it across the wait. The texture goes to the
// caller's variable, which has to live until this task ends.
Task FetchTexture(LooseFile file, bool readOnly, Ref<Texture2D>& texture) {
    co_await file.Fetch();
    texture = file.DecodeTexture(readOnly);
}

}  // namespace

struct ResManager::Request {
    std::string key;  // As it was when asked for; a script may change its asset at any time.
    AssetPointer asset;
    AssetCallback onLoaded;
    AssetCallback onLoadFailed;
};

ResManager& ResManager::Instance() {
    return Singleton<ResManager>::GetOrCreate();
}

bool ResManager::IsInited() {
    return Singleton<ResManager>::Current();
}

void ResManager::Awake() {
    if (!Singleton<ResManager>::Claim(*this, "[ResManager]")) return;
    Service<SceneManager>().sceneLoaded.Add(*this, [this](const std::string&, LoadSceneMode mode) {
        if (mode == LoadSceneMode::Single && disposeAssetsOnSceneLoad) DisposeAll(false);
    });
    maxLoadingCount = LoadSlots::ClampLimit(maxLoadingCount);
    if (debug) LogInfo("ResManager>>>>> persistentDataPath :{}", Service<Folders>().writable);
}

void ResManager::LoadAsset(AssetPointer asset, AssetCallback onLoaded, AssetCallback onLoadFailed) {
    if (!asset) throw Error("ResManager.LoadAsset needs an asset");
    const Request request{asset->Key(), asset, std::move(onLoaded), std::move(onLoadFailed)};
    // The key leaves out the type, so a cached result of another type is delivered too.
    if (ServeFailure(request) || ServeFromCache(request, "")) return;
    StartTask(loading_.contains(request.key) ? AwaitOtherLoad(request) : Load(request));
}

bool ResManager::ServeFailure(const Request& request) const {
    if (!failed_.contains(request.key)) return false;
    if (request.onLoadFailed) request.onLoadFailed(request.asset);
    return true;
}

// A null prefix skips the comparison, while "" compares and logs without a prefix. A mismatch is
// only logged; the cached asset is delivered all the same.
bool ResManager::ServeFromCache(const Request& request, const char* mismatchPrefix) const {
    const auto found = loaded_.find(request.key);
    if (found == loaded_.end()) return false;
    if (mismatchPrefix && found->second->textureReadonly != request.asset->textureReadonly) {
        LogError("{}已加载:{},但textureReadonly不一致!", mismatchPrefix, request.asset->url);
    }
    if (request.onLoaded) request.onLoaded(found->second);
    return true;
}

Task ResManager::AwaitOtherLoad(Request request) {
    while (loading_.contains(request.key)) co_await FixedStep();
    // The other load's outcome may have been disposed or forgotten since.
    if (!ServeFailure(request) && !ServeFromCache(request, nullptr)) StartTask(Load(request));
}

Task ResManager::Load(Request request) {
    co_await slots_.WaitForFree(maxLoadingCount);
    // The wait may have changed things. Two requests for one key can both be waiting here for a
    // slot: the first to go on enters the key in loading_, and the second then finds it there or
    // already in the cache.
    if (ServeFromCache(request, "ResManager>>>>> ")) co_return;
    if (loading_.contains(request.key)) {
        StartTask(AwaitOtherLoad(request));
        co_return;
    }

    LoadSlots::Slot slot = slots_.Take();
    LogLoadingCount();
    bool succeeded = false;
    {
        loading_.insert(request.key);
        // The key leaves loading_ at the end of this block, also by an exception, so a callback in
        // Report that asks for it again does not wait for a load that is over.
        const ScopeGuard land([&] { loading_.erase(request.key); });
        // A copy of the settings, so that a change by a script does not reach a read under way. It
        // has to outlive the awaited Read, which uses it.
        const LooseAssetReader reader = Reader();
        co_await Attempt(reader.Read(*request.asset), succeeded);
    }
    Guarded([&] { Report(request, succeeded); });
    slot.reset();
    LogLoadingCount();
}

void ResManager::Report(const Request& request, bool succeeded) {
    if (succeeded) {
        loaded_[request.key] = request.asset;
        failed_.erase(request.key);
        ServeFromCache(request, nullptr);
    } else {
        if (debug) LogWarning("ResManager>>>>> Load error :{}->{}", request.asset->PathName(), request.asset->url);
        failed_.insert(request.key);
        ServeFailure(request);
    }
}

void ResManager::LogLoadingCount() const {
    if (debug) LogInfo("ResManager>>>>> Load CurrentCount :{}", slots_.Taken());
}

void ResManager::LoadGroup(const Group& assets, std::function<void(const Group&)> onLoaded,
                           std::function<void(const Group&, float)> onProgress) {
    if (std::ranges::count(assets, nullptr) > 0) throw Error("ResManager.LoadGroup: an asset of the group is nil");
    struct Progress {
        Group assets;
        size_t outcomes = 0;
    };
    const auto count = [=, group = std::make_shared<Progress>(assets)](AssetPointer delivered) {
        // The index is the number of outcomes so far. With A, B, C asked for: C arrives, giving C,
        // B, C; A fails, and place 1 keeps B; B arrives, giving C, B, B. The shares are 1/3, 2/3
        // and 1.
        if (delivered) group->assets[group->outcomes] = delivered;
        const size_t outcomes = ++group->outcomes;
        const float share = static_cast<float>(outcomes) / static_cast<float>(group->assets.size());
        if (onProgress) Guarded([&] { onProgress(group->assets, share); });
        if (onLoaded && outcomes == group->assets.size()) onLoaded(group->assets);
    };
    for (const AssetPointer& asset : assets) LoadAsset(asset, count, [count](const AssetPointer&) { count(nullptr); });
}

ResManager::AssetPointer ResManager::GetAsset(const std::string& url, AssetPath path) const {
    const auto found = loaded_.find(Asset::KeyOf(url, path));
    return found == loaded_.end() ? nullptr : found->second;
}

void ResManager::LoadTexture2DFromStreamingAsset(const std::string& url, std::function<void(Texture2D&)> onLoaded,
                                                 bool readOnly, UrlCallback onLoadFailed, bool useSearchPath) {
    // This asset only serves to ask BaseUrl for the folder, so a copy in the writable folder is
    // preferred here too.
    Asset packaged(url, AssetType::Texture2D, AssetPath::StreamingAssets, false);
    packaged.useSearchPath = useSearchPath;
    StartTask(LoadTexture(Reader().BaseUrl(packaged) + url, std::move(onLoaded), readOnly, std::move(onLoadFailed)));
}

void ResManager::LoadSpriteFromStreamingAsset(const std::string& url, std::function<void(Sprite&)> onLoaded,
                                              Vector2 pivot, UrlCallback onLoadFailed, bool useSearchPath) {
    const auto makeSprite = [=](Texture2D& texture) {
        if (onLoaded) onLoaded(*Create<Sprite>(texture, std::nullopt, pivot));
    };
    LoadTexture2DFromStreamingAsset(url, makeSprite, false, std::move(onLoadFailed), useSearchPath);
}

Task ResManager::LoadTexture(std::string url, std::function<void(Texture2D&)> onLoaded, bool readOnly,
                             UrlCallback onLoadFailed) {
    Ref<Texture2D> texture;
    bool succeeded = false;
    Task fetch = Attempt(FetchTexture(Reader().FileAt(url), readOnly, texture), succeeded);
    co_await fetch;
    if (succeeded) {
        if (onLoaded) onLoaded(*texture);
        co_return;
    }
    if (debug) LogWarning("ResManager>>>>> LoadTexture2DFromStreamingAsset Fail:{}", url);
    if (onLoadFailed) onLoadFailed(url);
}

void ResManager::DisposeAsset(Asset& asset) {
    asset.Release();
    LogInfo("ResManager>>>>> Dispose Asset:{}", asset.url);
    loaded_.erase(asset.Key());
}

// The key is taken by value, as a caller may pass the one inside the very entry that goes. The
// extracted node keeps the asset alive for DisposeAsset, and the entry is found by its stored key
// even if a script has changed the asset's URL.
void ResManager::DisposeEntry(std::string key) {
    if (const auto entry = loaded_.extract(key)) DisposeAsset(*entry.mapped());
}

void ResManager::DisposeAsset(const std::string& url, AssetPath path) {
    DisposeEntry(Asset::KeyOf(url, path));
}

void ResManager::DisposeAsset(const Texture2D* texture) {
    const auto owner =
        std::ranges::find(loaded_, texture, [](const auto& entry) { return entry.second->texture.Get(); });
    // A null texture would match the first entry without one, such as a sound, so it has to be
    // ruled out.
    if (texture && owner != loaded_.end()) DisposeEntry(owner->first);
}

void ResManager::DisposeAsset(const Sprite* sprite) {
    if (sprite) DisposeAsset(sprite->texture.Get());
}

void ResManager::DisposeAll(bool containCache) {
    // Tasks stop first, so that none can add to the cache while it is emptied.
    StopAllTasks();
    slots_.Reset();
    // Goes through a copy, because DisposeEntry removes entries from loaded_.
    for (const auto& [key, asset] : std::map(loaded_)) {
        if (containCache || !asset->cached) DisposeEntry(key);
    }
    failed_.clear();
}

void ResManager::RemoveAssetDontDispose(const std::string& url, AssetPath path) {
    // Release is not called, so whoever still holds the asset keeps its results.
    loaded_.erase(Asset::KeyOf(url, path));
    RemoveFailedAsset(url, path);
}

}  // namespace vantro
