#include "launcher/update/sub_app_install.h"

#include <set>

#include "engine/io/files.h"
#include "launcher/update/file_list.h"
#include "launcher/update/installed_apps.h"

namespace vantro {
namespace {

// The share of the progress that each zip's download takes; the rest comes at the end.
constexpr float progressWidths[std::size(subAppZipEndings)] = {0.1f, 0.4f, 0.4f};

}  // namespace

Task SubAppInstall::DownloadNextAppZip() {
    job_.SendEvent("download_start");
    try {
        co_await Install();
    } catch (const std::exception&) {
        staged_.reset();
        job_.SendEvent("download_fail");
        throw;
    }
    for (const char* ending : subAppZipEndings) {
        RemoveFile(PlaceOf(job_.app + ending));
        co_await EndOfFrame();
    }
    job_.SendEvent("download_completed");
    onProgress_(1);
}

Task SubAppInstall::Install() {
    float progress = 0;
    for (size_t i = 0; i < std::size(subAppZipEndings); ++i) {
        ObjectDownload zip;
        zip.fileUrl = job_.app + subAppZipEndings[i];
        zip.localUrl = PlaceOf(zip.fileUrl);
        co_await DownloadZip(zip, progress, progressWidths[i]);
        progress += progressWidths[i];
        lacksSideFile_ |= !zip.wasVerified;
        co_await worker_.UnZip(zip.localUrl, staged_);
    }

    std::string serverList;
    co_await job_.FetchFileList(serverList);
    for (const ListedFile& file : ParseFileList(serverList)) PlaceOf(file.path);  // Refuses a hostile list.
    if (lacksSideFile_) co_await CheckAgainstList(serverList);
    staged_->Write(FileListName(job_.app), AsBytes(serverList));
    staged_->Commit();
}

Task SubAppInstall::DownloadZip(ObjectDownload& zip, float base, float width) {
    zip.isZip = true;
    zip.onProgress = [this, base, width](float progress) { onProgress_(base + width * progress); };
    co_await downloader_.DownLoad(job_, zip);
    onProgress_(base + width);
    co_await EndOfFrame();
}

// The zips must have held what the list says, no more and no less.
Task SubAppInstall::CheckAgainstList(std::string serverList) {
    const std::vector<ListedFile> listed = ParseFileList(serverList);
    std::set<std::string> paths;
    for (const ListedFile& file : listed) paths.insert(file.path);
    if (paths != std::set(staged_->Paths().begin(), staged_->Paths().end())) {
        throw Error("The zips of \"{}\" do not hold the files that its list names", job_.app);
    }
    FileDigests digests;
    for (const ListedFile& file : listed) {
        const std::string temporary = TemporaryOf(PlaceOf(file.path));
        co_await digests.Require(temporary, file.digest);
    }
}

}  // namespace vantro
