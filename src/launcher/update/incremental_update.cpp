#include "launcher/update/incremental_update.h"

#include <memory>
#include <set>

#include "engine/io/files.h"
#include "launcher/download/download_single_files.h"
#include "launcher/update/fetched_list.h"
#include "launcher/update/installed_apps.h"

namespace vantro {
namespace {

std::set<std::string> AppliedPaths(const std::string& app) {
    const std::string list = PlaceOf(FileListName(app));
    std::set<std::string> paths;
    if (!FileExists(list)) return paths;
    for (const ListedFile& file : ParseFileList(ReadTextFile(list))) paths.insert(file.path);
    return paths;
}

}  // namespace

Task IncrementalUpdate::FindChanges() {
    const std::set<std::string> applied = AppliedPaths(job_.app);
    FetchedList fetched;
    co_await FetchList(job_, worker_, fetched);
    serverList_ = std::move(fetched.text);
    const std::vector<ListedFile>& listed = fetched.files;
    for (size_t i = 0; i < listed.size(); ++i) {
        const ListedFile& file = listed[i];
        const std::string place = PlaceOf(file.path);
        bool isCurrent = false;
        if (applied.contains(file.path)) co_await digests_.Compare(place, file.digest, isCurrent);
        if (!isCurrent) changed_.push_back(file);
        co_await PauseAmongPlaces(i + 1);
    }
}

Task IncrementalUpdate::ApplyChanges(std::function<void(float)> onProgress) {
    job_.SendEvent("update_start");
    try {
        StagedFiles staged;
        co_await DownloadChanges(staged, onProgress);
        for (const ListedFile& file : changed_) {
            const std::string temporary = TemporaryOf(PlaceOf(file.path));
            co_await digests_.Require(temporary, file.digest);
        }
        StageList(staged, job_.app, serverList_);
        staged.Commit();
    } catch (const Error&) {
        job_.SendEvent("update_fail");
        throw;
    }
    job_.SendEvent("update_completed");
}

Task IncrementalUpdate::DownloadChanges(StagedFiles& staged, std::function<void(float)> onProgress) {
    const std::vector<ListedFile> lastFirst(changed_.rbegin(), changed_.rend());
    std::vector<std::string> paths;
    paths.reserve(lastFirst.size());
    for (const ListedFile& file : lastFirst) paths.push_back(file.path);
    const std::vector<std::string> temporaries = staged.Add(paths);
    DownloadSingleFiles::Assets assets;
    for (size_t i = 0; i < lastFirst.size(); ++i) {
        assets.push_back({job_.AddressOf(lastFirst[i].path, lastFirst[i].digest), temporaries[i]});
    }

    // Shared, as the queue may outlive this task.
    const auto succeeded = std::make_shared<std::optional<bool>>();
    const Ref<DownloadSingleFiles> queue = &DownloadSingleFiles::Instance();
    queue->LoadGroup(
        std::move(assets), [succeeded](const auto&) { *succeeded = true; },
        [succeeded, queue](const auto&) {
            *succeeded = false;
            queue->DisposeAll();
        },
        [onProgress](const auto&, float progress) { onProgress(progress); });
    while (queue && !succeeded->has_value()) co_await EndOfFrame();
    if (*succeeded != true) throw Error("Not all changed files of \"{}\" could be downloaded", job_.app);
}

}  // namespace vantro
