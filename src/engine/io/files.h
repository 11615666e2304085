// Whole files. A failure raises an `Error` that names the path and the reason.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"

namespace vantro {

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

Bytes ReadFile(const std::string& path);
std::string ReadTextFile(const std::string& path);
// A file's bytes as UTF-8 text, without the byte-order mark that some editors put first.
std::string TextOfFile(ByteView bytes);

// Every file below `folder`, by its path from there, sorted; none if the folder is missing.
std::vector<std::string> ListFiles(const std::string& folder);

// Writes to a temporary, flushes it and renames it into place, so that after a crash the file is wholly old or wholly
// new. Makes the folder if it is missing.
void WriteFile(const std::string& path, ByteView bytes);
void WriteTextFile(const std::string& path, std::string_view text);
// The last two of those steps, for a temporary that the caller has written.
void MoveIntoPlace(const std::string& temporary, const std::string& path);

// With its parents; nothing if it exists.
void CreateFolder(const std::string& path);

// Whether a path from outside, put behind a folder, stays inside it: relative, with no "..", backslash or zero byte.
bool StaysInsideFolder(std::string_view relativePath);
// The same for a folder that exists, and also when a folder on the way is a link that is already there.
bool LandsInside(const std::string& folder, const std::string& relativePath);

}  // namespace vantro
