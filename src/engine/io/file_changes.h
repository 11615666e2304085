// Every change to a file or folder of the player's. Each goes through `TheDisk()` and is on the disk when the call
// returns, so that a power cut leaves each file wholly old or wholly new: a file is written to a temporary beside it,
// flushed, renamed into place, and its folder flushed; a new folder's parent is flushed, and so is a folder that a
// file has left. A failure raises an `Error` that names the path and the reason.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/io/disk.h"

namespace vantro {

// Makes the folder if it is missing.
void WriteFile(const std::string& path, ByteView bytes);
void WriteTextFile(const std::string& path, std::string_view text);
// The last steps of that, for a temporary that the caller has written and closed: its bytes on the disk, then its new
// name, then, unless the caller owes it, its folder. On a failure the temporary is deleted.
void MoveIntoPlace(const std::string& temporary, const std::string& path, FolderFlush flush = FolderFlush::Now);
// Each temporary onto its place in the same folder, each folder flushed once at the end. A temporary that is missing
// is passed over: a run that was cut short has moved it already.
void MoveAllIntoPlace(const std::vector<std::pair<std::string, std::string>>& temporariesAndPlaces);
// Within one folder.
void MoveFile(const std::string& from, const std::string& to);
// For a folder whose files were put in place without their folder's flush.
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

}  // namespace vantro
