// Streams one object of the content server into a file of the writable folder.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "launcher/update/side_file.h"
#include "launcher/update/update_job.h"

namespace vantro {

struct ObjectDownload {
    std::string fileUrl;   // Below the version root.
    std::string localUrl;  // From the writable folder, or a whole path inside it.
    std::function<void(float)> onProgress;
    // A zip is compared with its side file, and is not fetched when it is there already.
    bool isZip = false;
    // Goes through a temporary, so that a failure leaves the file that was there. A zip stays at its temporary.
    bool autoMoveFile = false;

    bool wasVerified = false;  // Set by the download: there was a side file, and the file agrees with it.
};

class ObjectDownloader {
public:
    // A failure raises an `Error`, and leaves nothing of what was written. Downloads into one file take turns.
    Task DownLoad(UpdateJob job, ObjectDownload& download);

private:
    std::set<std::string> busyFiles_;
};

}  // namespace vantro
