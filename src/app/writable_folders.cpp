#include "app/writable_folders.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/io/disk.h"
#include "engine/io/file_error.h"
#include "engine/io/file_writer.h"
#include "engine/io/folders.h"

namespace vantro {
namespace {

// A temporary's name, so that the start-up sweep takes it if a run dies before it is gone.
constexpr char probeName[] = "write-check";

void RequireWritable(const std::string& folder) {
    Disk& disk = TheDisk();
    const std::string probe = fmt::format("{}/{}{}", folder, probeName, temporarySuffix);
    FILE* file = disk.Create(probe);
    if (!file) {
        const int code = errno;
        throw FileError(code, fmt::format("The toy's folder {} cannot be written ({}): give a --data-dir that can be",
                                          folder, std::strerror(code)));
    }
    disk.Close(file);
    disk.Unlink(probe, FolderFlush::Later);
}

}  // namespace

void RequireWritableFolders(const Folders& folders) {
    for (const std::string* folder : {&folders.writable, &folders.cache, &folders.temporary}) RequireWritable(*folder);
}

}  // namespace vantro
