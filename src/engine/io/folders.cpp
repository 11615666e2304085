/*
 * Settles the run's folders as absolute paths and makes the three writable ones; `packaged` is
 * only named, never made.
 */
#include "engine/io/folders.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>

#include "engine/io/file_changes.h"
#include "engine/io/file_error.h"
#include "engine/io/files.h"

namespace vantro {
namespace {

constexpr mode_t ownerOnly = 0700;

std::string Absolute(const std::filesystem::path& path) {
    std::string text = std::filesystem::absolute(path).lexically_normal();
    // Normalizing keeps a closing "/", which is dropped here, except from the root itself.
    if (text.size() > 1 && text.ends_with('/')) text.pop_back();
    return text;
}

}  // namespace

void CreatePrivateFolder(const std::string& path) {
    std::error_code unknown;
    // Asked before anything is made, as afterwards a new folder looks like an old one.
    // `CreateFolder` still runs for an existing path, and raises an error if that is a file.
    if (std::filesystem::exists(path, unknown)) return CreateFolder(path);
    CreateFolder(path);
    if (chmod(path.c_str(), ownerOnly) != 0) {
        const int code = errno;
        throw FileError(code, fmt::format("Cannot make {} private: {}", path, std::strerror(code)));
    }
}

Folders::Folders(const std::string& packageFolder, const std::string& dataFolder)
    : packaged(Absolute(packageFolder)),
      writable(Absolute(dataFolder + "/files")),
      cache(Absolute(dataFolder + "/cache")),
      temporary(Absolute(dataFolder + "/tmp")) {
    for (const std::string& folder : {writable, cache, temporary}) CreatePrivateFolder(folder);
}

}  // namespace vantro
