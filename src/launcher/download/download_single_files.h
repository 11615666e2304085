// The queue for small files, on the object "[DownloadManager]": a few downloads at a time, and one new one a frame.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vantro {

class DownloadSingleFiles : public Component {
public:
    struct Asset {
        std::string WebUrl;
        std::string LocalFile;  // A whole path. It is written only when all of the body has come.
        std::function<void(const Asset&)> onComplete;
        std::function<void()> onError;
    };
    using Assets = std::vector<Asset>;
    using GroupCallback = std::function<void(const Assets&)>;
    using GroupProgress = std::function<void(const Assets&, float)>;

    // One running download, on a child of the queue's object.
    class Item : public Component {
    public:
        static void Describe(Description<Item>& type);

        bool isComplete = false;  // Whether it succeeded or failed.

        void StartDownload(Asset asset);
        void StopDownload() { StopAllTasks(); }

    private:
        Task Download(Asset asset);
    };

    static constexpr int mostAtOnce = 10;

    static void Describe(Description<DownloadSingleFiles>& type);

    static DownloadSingleFiles& Instance();
    static bool IsInited();

    int maxLoadingCount = mostAtOnce;

    // Reports `onLoaded` or `onLoadFailed`, once; an empty group reports nothing. Any callback may be empty.
    void LoadGroup(Assets assets, GroupCallback onLoaded, GroupCallback onLoadFailed, GroupProgress onProgress);
    void LoadAsset(Asset asset) { allAssets_.push_back(std::move(asset)); }
    // Drops what waits and stops what runs, without a callback.
    void DisposeAll();

protected:
    void Awake() override;
    void Update() override;

private:
    std::deque<Asset> allAssets_;
    std::vector<Ref<Item>> currItems_;
};

}  // namespace vantro
