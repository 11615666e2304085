#include "launcher/update/sub_app_install.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <set>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "launcher/update/fetched_list.h"
#include "launcher/update/file_list.h"
#include "launcher/update/installed_apps.h"

namespace vantro {
namespace {

// The share of the progress that each zip's download takes; the rest comes at the end.
constexpr float progressWidths[std::size(subAppZipEndings)] = {0.1f, 0.4f, 0.4f};

// Refuses a hostile list.
Task RequirePlaces(const std::vector<ListedFile>& listed) {
    for (size_t i = 0; i < listed.size(); ++i) {
        PlaceOf(listed[i].path);
        co_await PauseAmongPlaces(i + 1);
    }
}

// What the install failed of is what it reports; the next job of the app takes away what stays.
void RemoveZips(const std::string& app) try {
    for (const char* ending : subAppZipEndings) RemoveFile(PlaceOf(app + ending));
} catch (const Error& error) {
    LogError("The zips of \"{}\" cannot be removed: {}", app, error.what());
}

}  // namespace

Task SubAppInstall::DownloadNextAppZip() {
    job_.SendEvent("download_start");
    std::exception_ptr failure;
    try {
        co_await Install();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        // There may be a file for each of a hundred thousand entries.
        std::function<void()> discard = [staged = staged_] { staged->Discard(); };
        co_await worker_.Run(std::move(discard));
        staged_.reset();
        RemoveZips(job_.app);
        job_.SendEvent("download_fail");
        std::rethrow_exception(failure);
    }
    for (const char* ending : subAppZipEndings) {
        RemoveFile(PlaceOf(job_.app + ending));
        co_await EndOfFrame();
    }
    job_.SendEvent("download_completed");
    onProgress_(1);
}

Task SubAppInstall::Install() {
    FetchedList fetched;
    co_await FetchList(job_, worker_, fetched);
    const std::vector<ListedFile>& listed = fetched.files;
    co_await RequirePlaces(listed);
    const auto expected = std::make_shared<std::set<std::string>>();
    for (const ListedFile& file : listed) expected->insert(file.path);

    float progress = 0;
    for (size_t i = 0; i < std::size(subAppZipEndings); ++i) {
        ObjectDownload zip;
        zip.fileUrl = job_.app + subAppZipEndings[i];
        zip.localUrl = PlaceOf(zip.fileUrl);
        co_await DownloadZip(zip, progress, progressWidths[i]);
        progress += progressWidths[i];
        co_await worker_.UnZip(zip.localUrl, staged_, expected);
    }

    co_await CheckAgainstList(listed);
    StageList(*staged_, job_.app, fetched.text);
    std::function<void()> commit = [staged = staged_] { staged->Commit(); };
    co_await worker_.Run(std::move(commit));
}

Task SubAppInstall::DownloadZip(ObjectDownload& zip, float base, float width) {
    zip.isZip = true;
    zip.onProgress = [this, base, width](float progress) { onProgress_(base + width * progress); };
    co_await downloader_.DownLoad(job_, zip);
    onProgress_(base + width);
    co_await EndOfFrame();
}

// A side file only shows that the zip came as the server sent it: what it holds is checked against the list, whether
// or not there was one.
Task SubAppInstall::CheckAgainstList(const std::vector<ListedFile>& listed) {
    std::vector<std::string> paths;
    paths.reserve(listed.size());
    for (const ListedFile& file : listed) paths.push_back(file.path);
    std::vector<std::string> extracted = staged_->Paths();
    std::ranges::sort(paths);
    std::ranges::sort(extracted);
    if (paths != extracted) throw Error("The zips of \"{}\" do not hold the files that its list names", job_.app);
    FileDigests digests;
    for (const ListedFile& file : listed) {
        const std::string temporary = TemporaryOf(PlaceOf(file.path));
        co_await digests.Require(temporary, file.digest);
    }
}

}  // namespace vantro
