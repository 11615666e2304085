#include "launcher/download/download_single_files.h"

#include <algorithm>
#include <memory>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/scene/singleton.h"
#include "launcher/download/simple_download.h"

namespace vantro {
namespace {

struct Group {
    DownloadSingleFiles::Assets assets;
    DownloadSingleFiles::GroupCallback onLoaded;
    DownloadSingleFiles::GroupCallback onLoadFailed;
    DownloadSingleFiles::GroupProgress onProgress;
    size_t ended = 0;
    bool failed = false;

    void CountSuccess() {
        const bool isLast = ++ended == assets.size();
        if (onProgress) onProgress(assets, static_cast<float>(ended) / static_cast<float>(assets.size()));
        if (isLast && !failed && onLoaded) onLoaded(assets);
    }

    void CountFailure() {
        ++ended;
        if (!std::exchange(failed, true) && onLoadFailed) onLoadFailed(assets);
    }
};

bool Store(const std::string& path, ByteView body) {
    try {
        WriteFile(path, body);
        return true;
    } catch (const Error& error) {
        LogError(error.what());
        return false;
    }
}

}  // namespace

void DownloadSingleFiles::Item::Describe(Description<Item>& type) {
    type.Name("CustomDownloader.Item").Base<Component>().Native();
}

void DownloadSingleFiles::Item::StartDownload(Asset asset) {
    isComplete = false;
    LogInfo("DownloadSingleFiles>> start load:{}", asset.LocalFile);
    StartTask(Download(std::move(asset)));
}

Task DownloadSingleFiles::Item::Download(Asset asset) {
    SimpleDownload download(asset.WebUrl);
    co_await WaitFor(download);
    isComplete = true;
    if (download.IsError() || !Store(asset.LocalFile, download.Data())) {
        LogInfo("DownloadSingleFiles>> error:{}", asset.LocalFile);
        if (asset.onError) asset.onError();
    } else {
        if (asset.onComplete) asset.onComplete(asset);
        LogInfo("DownloadSingleFiles>> success:{}", asset.LocalFile);
    }
}

void DownloadSingleFiles::Describe(Description<DownloadSingleFiles>& type) {
    type.Name("CustomDownloader.DownloadSingleFiles").Base<Component>().Native();
    type.Field("maxLoadingCount", &DownloadSingleFiles::maxLoadingCount);
}

DownloadSingleFiles& DownloadSingleFiles::Instance() {
    return Singleton<DownloadSingleFiles>::GetOrCreate();
}

bool DownloadSingleFiles::IsInited() {
    return Singleton<DownloadSingleFiles>::Current() != nullptr;
}

void DownloadSingleFiles::LoadGroup(Assets assets, GroupCallback onLoaded, GroupCallback onLoadFailed,
                                    GroupProgress onProgress) {
    const auto group =
        std::make_shared<Group>(std::move(assets), std::move(onLoaded), std::move(onLoadFailed), std::move(onProgress));
    for (Asset asset : group->assets) {
        asset.onComplete = [group](const Asset&) { group->CountSuccess(); };
        asset.onError = [group] { group->CountFailure(); };
        LoadAsset(std::move(asset));
    }
}

void DownloadSingleFiles::DisposeAll() {
    allAssets_.clear();
    for (const Ref<Item>& item : std::exchange(currItems_, {})) {
        if (!item) continue;
        item->StopDownload();
        Destroy(&item->GetGameObject());
    }
}

void DownloadSingleFiles::Awake() {
    if (!Singleton<DownloadSingleFiles>::Claim(*this, "[DownloadManager]")) return;
    maxLoadingCount = std::clamp(maxLoadingCount, 1, mostAtOnce);
}

void DownloadSingleFiles::Update() {
    for (const Ref<Item>& item : currItems_) {
        if (item && item->isComplete) DestroyImmediate(&item->GetGameObject());
    }
    std::erase_if(currItems_, [](const Ref<Item>& item) { return !item; });
    if (allAssets_.empty() || std::ssize(currItems_) >= maxLoadingCount) return;

    Item& item = GameObject::New("Item", &GetTransform()).AddComponent<Item>();
    currItems_.emplace_back(&item);
    Asset next = std::move(allAssets_.front());
    allAssets_.pop_front();
    item.StartDownload(std::move(next));
}

}  // namespace vantro
