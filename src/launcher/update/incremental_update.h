// Brings an app up to date file by file: all that differ from the server's list are replaced, or none is.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "launcher/update/file_list.h"
#include "launcher/update/staged_files.h"
#include "launcher/update/update_job.h"
#include "launcher/update/zip_worker.h"

namespace vantro {

// The tasks raise an `Error` when they fail.
class IncrementalUpdate {
public:
    IncrementalUpdate(UpdateJob job, ZipWorker& worker) : job_(std::move(job)), worker_(worker) {}

    Task FindChanges();
    size_t ChangeCount() const { return changed_.size(); }
    Task ApplyChanges(std::function<void(float)> onProgress);

private:
    Task DownloadChanges(StagedFiles& staged, std::function<void(float)> onProgress);

    UpdateJob job_;
    ZipWorker& worker_;
    std::string serverList_;
    std::vector<ListedFile> changed_;
    FileDigests digests_;
};

}  // namespace vantro
