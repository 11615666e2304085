// Whole files. A failure raises an `Error` that names the path and the reason.
#pragma once

#include <string>
#include <string_view>
#include <utility>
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

// The folder that holds a file or folder: "." for a bare name.
std::string FolderOfFile(const std::string& path);

// Every change below goes through `TheDisk()` and is on the disk when the call returns, so that a power cut leaves
// each file wholly old or wholly new: a file is written to a temporary beside it, flushed, renamed into place, and its
// folder flushed; a new folder's parent is flushed, and so is a folder that a file has left.

// Makes the folder if it is missing.
void WriteFile(const std::string& path, ByteView bytes);
void WriteTextFile(const std::string& path, std::string_view text);
// The last steps of that, for a temporary that the caller has written.
void MoveIntoPlace(const std::string& temporary, const std::string& path);
// Each temporary onto its place in the same folder, each folder flushed once at the end. A temporary that is missing
// is passed over: a run that was cut short has moved it already.
void MoveAllIntoPlace(const std::vector<std::pair<std::string, std::string>>& temporariesAndPlaces);
// Within one folder.
void MoveFile(const std::string& from, const std::string& to);
// For a folder whose files were written without their flush.
void FlushFolder(const std::string& folder);

// With its parents; nothing if it exists.
void CreateFolder(const std::string& path);

// A missing file is no error.
void RemoveFile(const std::string& path);
// Without waiting for the disk, and silent: for a temporary that nothing would miss.
void DiscardFile(const std::string& path) noexcept;
void RemoveEmptyFolder(const std::string& path);
// With all that it holds: each folder is flushed once it is empty, then removed, and the parent of `path` is flushed
// last. A link is removed, never followed.
void RemoveTree(const std::string& path);

// Whether a path from outside, put behind a folder, stays inside it: relative, with no "..", backslash or zero byte.
bool StaysInsideFolder(std::string_view relativePath);
// The same for a folder that exists, and also when a folder on the way is a link that is already there.
bool LandsInside(const std::string& folder, const std::string& relativePath);

}  // namespace vantro
