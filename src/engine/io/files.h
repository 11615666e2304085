// Whole files, and paths. A failure raises an `Error` that names the path and the reason.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"
// Most that read a file also write one.
#include "engine/io/file_changes.h"

namespace vantro {

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

Bytes ReadFile(const std::string& path);
std::string ReadTextFile(const std::string& path);
// A file's bytes as UTF-8 text, without the byte-order mark that some editors put first.
std::string TextOfFile(ByteView bytes);

// Every file below `folder`, by its path from there, sorted; none if the folder is missing.
std::vector<std::string> ListFiles(const std::string& folder);

// The folder that holds a file or folder: "." for a bare name.
std::string FolderOfFile(const std::string& path);

// Whether a path from outside, put behind a folder, stays inside it: relative, with no "..", backslash or zero byte.
bool StaysInsideFolder(std::string_view relativePath);
// The same for a folder that exists, and also when a folder on the way is a link that is already there.
bool LandsInside(const std::string& folder, const std::string& relativePath);

}  // namespace vantro
