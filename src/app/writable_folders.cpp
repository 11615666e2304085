/*
 * Provides the Folders service and proves by experiment that its writable, cache and temporary
 * folders take files: it creates a small probe in each and removes it. Failures to make the
 * folders and failures of the probe both end in the wording that Unwritable builds.
 */
#include "app/writable_folders.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/base/engine.h"
#include "engine/io/disk.h"
#include "engine/io/file_error.h"
#include "engine/io/file_writer.h"
#include "engine/io/folders.h"

namespace vantro {
namespace {

// A temporary's name, so that the start-up sweep takes it if a run dies before it is gone.
constexpr char probeName[] = "write-check";

FileError Unwritable(const std::string& folder, int code) {
    return FileError(code, fmt::format("The toy's folder {} cannot be written ({}): give a --data-dir that can be",
                                       folder, std::strerror(code)));
}

void RequireWritable(const std::string& folder) {
    Disk& disk = TheDisk();
    const std::string probe = fmt::format("{}/{}{}", folder, probeName, temporarySuffix);
    FILE* file = disk.Create(probe);
    // errno is read before any other call on the disk can change it.
    if (!file) throw Unwritable(folder, errno);
    disk.Close(file);
    disk.Unlink(probe, FolderFlush::Later);
}

}  // namespace

const Folders& ProvideWritableFolders(Engine& engine, const std::string& packageFolder, const std::string& dataFolder) {
    const Folders* folders = nullptr;
    try {
        folders = &engine.Provide<Folders>(packageFolder, dataFolder);
    } catch (const FileError& error) {
        // This does not return, so `folders` is set whenever the loop below is reached.
        RaiseWithHint(dataFolder, error);
    }
    for (const std::string* folder : {&folders->writable, &folders->cache, &folders->temporary})
        RequireWritable(*folder);
    return *folders;
}

void RaiseWithHint(const std::string& folder, const FileError& error) {
    if (WriteProblemOf(error) == WriteProblem::CannotWrite) throw Unwritable(folder, error.Code());
    // Raises the exception in flight again with its own type, which works only while a handler is
    // active; elsewhere a bare throw ends the program.
    throw;
}

}  // namespace vantro
