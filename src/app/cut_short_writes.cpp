/*
 * Walks the writable, cache and temporary folders with all that lies below them, lists the files
 * whose names end in the temporary suffix, then deletes those. Each folder's list is complete
 * before its first deletion, so the walk never runs over entries that are vanishing.
 */
#include "app/cut_short_writes.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/io/file_writer.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> TemporariesBelow(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code error, ignored;
    // A missing folder sets `error` and yields an empty list.
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        // `is_regular_file` looks through a link at its target, so links need a test of their own.
        if (entry->is_regular_file(ignored) && !entry->is_symlink(ignored) && name.size() > temporarySuffix.size() &&
            name.ends_with(temporarySuffix)) {
            found.push_back(entry->path());
        }
    }
    return found;
}

}  // namespace

void RemoveCutShortWrites(const Folders& folders) {
    for (const std::string* folder : {&folders.writable, &folders.cache, &folders.temporary}) {
        for (const std::string& temporary : TemporariesBelow(*folder)) {
            LogInfo("Deleting what a write that was cut short left: {}", temporary);
            RemoveFile(temporary);
        }
    }
}

}  // namespace vantro
