/*
 * Changes files and folders through the one `Disk` and turns each reported failure into a
 * `FileError`. The disk's calls leave their reason in `errno`, and `Fail` reads it from there, so
 * nothing that may overwrite `errno` can come between a failed call and `Fail`.
 * `FolderFlush::Later` leaves a folder's flush to a later step, which lets one flush serve many
 * names. Whole files go through `FileWriter`, which comes back to `MoveIntoPlace` for its last
 * steps.
 */
#include "engine/io/file_changes.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/io/file_error.h"
#include "engine/io/file_writer.h"
#include "engine/io/files.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const std::string& path) {
    // Taken first, as formatting the message may itself change `errno`.
    const int code = errno;
    throw FileError(code, fmt::format("Cannot {} {}: {}", action, path, std::strerror(code)));
}

void FlushFolderOn(Disk& disk, const std::string& folder) {
    if (!disk.FlushFolder(folder)) Fail("flush the folder", folder);
}

bool IsRealFolder(const fs::file_status& status) {
    return fs::is_directory(status) && !fs::is_symlink(status);
}

// Each entry, and whether it is a folder of its own rather than a file or a link.
std::vector<std::pair<std::string, bool>> EntriesOf(const std::string& folder) {
    // The list is complete before the caller deletes anything, since whether an open iterator sees
    // changes to its folder is unspecified.
    std::vector<std::pair<std::string, bool>> entries;
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    while (!error && entry != fs::directory_iterator()) {
        const fs::file_status status = entry->symlink_status(error);
        if (!error) entries.emplace_back(entry->path(), IsRealFolder(status));
        if (!error) entry.increment(error);
    }
    if (!error) return entries;
    // These calls report through `error`, not `errno`, where `Fail` looks.
    errno = error.value();
    Fail("read the folder", folder);
}

// Its names are gone from the disk before the folder is, so it cannot come back with them.
void EmptyAndRemove(Disk& disk, const std::string& folder, FolderFlush flush) {
    for (const auto& [path, isFolder] : EntriesOf(folder)) {
        if (isFolder) {
            // The flush of `folder` below covers the subfolder's name too. For a/b/f: f is
            // unlinked, b flushed and removed, a flushed and removed, and only the outermost call
            // passes on the caller's `flush`.
            EmptyAndRemove(disk, path, FolderFlush::Later);
        } else if (!disk.Unlink(path, FolderFlush::Later) && errno != ENOENT) {
            Fail("delete", path);
        }
    }
    FlushFolderOn(disk, folder);
    if (!disk.RemoveFolder(folder, flush)) Fail("delete the folder", folder);
}

}  // namespace

void WriteFile(const std::string& path, ByteView bytes) {
    FileWriter file(path);
    file.Write(bytes);
    file.Finish();
}

void WriteTextFile(const std::string& path, std::string_view text) {
    WriteFile(path, AsBytes(text));
}

void MoveIntoPlace(const std::string& temporary, const std::string& path, FolderFlush flush) {
    Disk& disk = TheDisk();
    // The bytes go first: a rename that reached the disk before them could leave the new name on
    // an incomplete file.
    if (!disk.FlushFile(temporary) || !disk.Rename(temporary, path, flush)) {
        // `DiscardFile` may fail in its turn and overwrite the reason.
        const int code = errno;
        DiscardFile(temporary);
        errno = code;
        Fail("write", path);
    }
}

void MoveAllIntoPlace(const std::vector<std::pair<std::string, std::string>>& temporariesAndPlaces) {
    Disk& disk = TheDisk();
    // A set, so that three files moved into two folders cost two flushes.
    std::set<std::string> folders;
    for (const auto& [temporary, place] : temporariesAndPlaces) {
        if (disk.Rename(temporary, place, FolderFlush::Later)) {
            folders.insert(FolderOfFile(place));
        } else if (errno != ENOENT) {
            Fail("move into place", place);
        }
    }
    for (const std::string& folder : folders) FlushFolderOn(disk, folder);
}

void MoveFile(const std::string& from, const std::string& to) {
    if (!TheDisk().Rename(from, to, FolderFlush::Now)) Fail("move", from);
}

void FlushFolder(const std::string& folder) {
    FlushFolderOn(TheDisk(), folder);
}

void CreateFolder(const std::string& path) {
    // From the outermost missing folder in, each made and then held in its parent.
    std::vector<fs::path> missing;
    std::error_code unknown;
    // The walk goes upwards and stops at the first folder that exists, or at the empty parent of a
    // relative path. If only /d exists, "/d/a/b/" gives /d/a/b and then /d/a, and the loop below
    // makes them in reverse.
    for (fs::path folder = fs::path(path).lexically_normal(); !folder.empty() && !fs::exists(folder, unknown);
         folder = folder.parent_path()) {
        // A path with a closing "/" has no file name, and its parent is the same folder without
        // the slash, so it would be listed twice.
        if (folder.has_filename()) missing.push_back(folder);
        if (folder == folder.parent_path()) break;
    }
    // Nothing is missing, yet there is no folder: a file has the name, or the path is empty. No
    // call has failed here, so the reason is set by hand.
    if (missing.empty() && !FolderExists(path)) {
        errno = EEXIST;
        Fail("make the folder", path);
    }
    Disk& disk = TheDisk();
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (disk.MakeFolder(*folder, FolderFlush::Now)) continue;
        // Made at the same time by another thread, which may not have flushed it yet.
        if (errno != EEXIST || !FolderExists(*folder)) Fail("make the folder", *folder);
        FlushFolderOn(disk, FolderOfFile(*folder));
    }
}

void RemoveFile(const std::string& path) {
    if (!TheDisk().Unlink(path, FolderFlush::Now) && errno != ENOENT) Fail("delete", path);
}

void DiscardFile(const std::string& path) noexcept {
    TheDisk().Unlink(path, FolderFlush::Later);
}

void RemoveEmptyFolder(const std::string& path) {
    if (!TheDisk().RemoveFolder(path, FolderFlush::Now)) Fail("delete the folder", path);
}

void RemoveTree(const std::string& path) {
    std::error_code unknown;
    // `symlink_status` looks at a link itself, not its target. A link, a plain file and a missing
    // path all go to `RemoveFile`, so a missing tree is no error.
    if (!IsRealFolder(fs::symlink_status(path, unknown))) return RemoveFile(path);
    EmptyAndRemove(TheDisk(), path, FolderFlush::Now);
}

}  // namespace vantro
