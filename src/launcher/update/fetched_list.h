// An app's list from the server, proven whole, read, and checked for what it may name. A list may be 50 MB, so the
// work after the download is done on the worker.
#pragma once

#include <string>
#include <vector>

#include "launcher/update/file_list.h"
#include "launcher/update/update_job.h"
#include "launcher/update/zip_worker.h"

namespace vantro {

struct FetchedList {
    std::string text;  // As it is to be stored.
    std::vector<ListedFile> files;
};

// Raises an `Error` when the list does not come, or comes cut short, or names what the app may not.
Task FetchList(const UpdateJob& job, ZipWorker& worker, FetchedList& list);

}  // namespace vantro
