// An app's file list: a line for each file, with its path in the writable folder, "|" and its MD5 digest.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/task.h"

namespace vantro {

struct ListedFile {
    std::string path;
    std::string digest;
};

// In the order listed. Lines that name no file are skipped; the paths are not yet checked.
std::vector<ListedFile> ParseFileList(std::string_view text);

// For each line of a manifest of the package: the path that it names, or "" for a line that names none or that the
// copy kept from the last run, `stored`, has as well.
std::vector<std::string> PathsToCopy(std::string_view manifest, std::string_view stored);

// Of the list, in the package, on the server and in the writable folder alike.
inline std::string FileListName(const std::string& app) {
    return app + ".txt";
}

// Takes the digests of files, of however many and however large, a few milliseconds' worth in each frame: so many
// bytes, or so many files.
class FileDigests {
public:
    // Sets `matches`. A file that cannot be read does not match.
    Task Compare(std::string path, std::string digest, bool& matches);
    // Raises an `Error` unless it matches.
    Task Require(std::string path, std::string digest);

private:
    size_t readThisFrame_ = 0;
    size_t openedThisFrame_ = 0;
};

}  // namespace vantro
