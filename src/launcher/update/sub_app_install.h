// Installs a sub-app whole from its three zips. Nothing that is in place changes until all of it has been checked: the
// list, which comes first, must name nothing of another app's, and the zips must hold just what it names. So a zip is
// extracted only when it holds nothing more.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "launcher/update/file_list.h"
#include "launcher/update/object_download.h"
#include "launcher/update/zip_worker.h"

namespace vantro {

class SubAppInstall {
public:
    SubAppInstall(UpdateJob job, ObjectDownloader& downloader, ZipWorker& worker, std::function<void(float)> onProgress)
        : job_(std::move(job)), downloader_(downloader), worker_(worker), onProgress_(std::move(onProgress)) {}

    // Raises an `Error` when it fails, and leaves nothing of what it made.
    Task DownloadNextAppZip();

private:
    Task Install();
    Task DownloadZip(ObjectDownload& zip, float base, float width);
    Task CheckAgainstList(const std::vector<ListedFile>& listed);

    UpdateJob job_;
    ObjectDownloader& downloader_;
    ZipWorker& worker_;
    std::function<void(float)> onProgress_;
    std::shared_ptr<StagedFiles> staged_ = std::make_shared<StagedFiles>();
};

}  // namespace vantro
