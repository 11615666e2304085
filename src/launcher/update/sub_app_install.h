// Installs a sub-app whole from its three zips. Nothing that is in place changes until all of it has been checked.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "launcher/update/object_download.h"
#include "launcher/update/zip_worker.h"

namespace vantro {

class SubAppInstall {
public:
    SubAppInstall(UpdateJob job, ObjectDownloader& downloader, ZipWorker& worker, std::function<void(float)> onProgress)
        : job_(std::move(job)), downloader_(downloader), worker_(worker), onProgress_(std::move(onProgress)) {}

    // Raises an `Error` when it fails. Sound zips then stay, to spare the next try their download.
    Task DownloadNextAppZip();

private:
    Task Install();
    Task DownloadZip(ObjectDownload& zip, float base, float width);
    Task CheckAgainstList(std::string serverList);

    UpdateJob job_;
    ObjectDownloader& downloader_;
    ZipWorker& worker_;
    std::function<void(float)> onProgress_;
    std::shared_ptr<StagedFiles> staged_ = std::make_shared<StagedFiles>();
    bool lacksSideFile_ = false;
};

}  // namespace vantro
