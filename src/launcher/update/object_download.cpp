#include "launcher/update/object_download.h"

#include <cstring>

#include "core/util/storage_paths.h"
#include "engine/base/engine.h"
#include "engine/base/log.h"
#include "engine/io/file_error.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "launcher/download/simple_download.h"
#include "launcher/download/single_streaming_web_request.h"
#include "launcher/update/file_list.h"
#include "launcher/update/staged_files.h"

namespace vantro {
namespace {

Task CheckZipFileMeta(std::string address, SideFile& side) {
    SimpleDownload download(address);
    co_await WaitFor(download);
    if (!download.IsError()) side = SideFile::Read(AsText(download.Data()));
}

Task Stream(std::string address, std::string target, SideFile side, std::function<void(float)> onProgress) {
    LogInfo("Download...{}", address);
    CheckDirectory(target);
    bool isSound = false;
    const ScopeGuard dropUnsound([&] {
        if (!isSound) DiscardFile(target);
    });
    // A side file's size is the most that may come, so that a server without an end cannot fill the disk.
    const int64_t mostBytes = side.digest.empty() ? 0 : side.size;
    SingleStreamingWebRequest request(address, target, side.size, mostBytes);
    request.OnProgress = std::move(onProgress);
    co_await WaitFor(request);
    if (request.WriteError() != 0) {
        throw FileError(request.WriteError(),
                        fmt::format("Cannot write {}: {}", target, std::strerror(request.WriteError())));
    }
    if (request.WasTooLong()) throw Error("{} is longer than its side file says", address);
    if (request.IsError()) throw Error("Cannot download {}", address);
    FileDigests digests;
    if (!side.digest.empty()) co_await digests.Require(target, side.digest);
    isSound = true;
}

std::string FromWritableFolder(const std::string& localUrl) {
    const std::string folder = Service<Folders>().writable + "/";
    std::string path = localUrl.starts_with(folder) ? localUrl.substr(folder.size()) : localUrl;
    return path.erase(0, path.find_first_not_of('/'));
}

}  // namespace

Task ObjectDownloader::DownLoad(UpdateJob job, ObjectDownload& download) {
    LogInfo("Download...{}   {}", download.fileUrl, download.localUrl);
    if (job.server.url.empty()) throw Error("No content server is set");
    if (!StaysInsideFolder("./" + download.fileUrl)) throw Error("{} is not below the version root", download.fileUrl);
    const std::string path = FromWritableFolder(download.localUrl);
    const std::string place = PlaceOf(path);
    while (!busyFiles_.insert(place).second) co_await NextFrame();
    const ScopeGuard endTurn([&] { busyFiles_.erase(place); });

    SideFile side;
    if (download.isZip) {
        const std::string sideAddress = job.AddressOf(SideFileName(download.fileUrl));
        co_await CheckZipFileMeta(sideAddress, side);
    }
    FileDigests digests;
    if (!side.digest.empty()) co_await digests.Compare(place, side.digest, download.wasVerified);
    if (download.wasVerified) {
        LogInfo("Download...和本地相同:{}", place);
        co_return;
    }

    const std::string address = job.AddressOf(download.fileUrl);
    const std::string target = download.autoMoveFile ? TemporaryOf(place) : place;
    co_await Stream(address, target, side, download.onProgress);
    if (download.autoMoveFile && !download.isZip) MoveIntoPlace(target, place);
    download.wasVerified = !side.digest.empty();
}

}  // namespace vantro
