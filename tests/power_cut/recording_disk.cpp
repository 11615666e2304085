/*
 * Makes changes on the disk beneath and keeps an account of them in one log, guarded by a mutex.
 * `Note` appends after the real call, `NoteFlush` before it, and `Log` leaves out the flushes that
 * failed. Paths are logged relative to the recorded folder, and a change outside it is made but
 * not logged. A stream does not tell its path, so `Create` remembers it for `Write` and `Close`.
 */
#include "power_cut/recording_disk.h"

#include <cerrno>
#include <filesystem>

namespace vantro {
namespace {

namespace fs = std::filesystem;
using Kind = FileChange::Kind;

}  // namespace

RecordingDisk::RecordingDisk(const std::string& folder, Disk& beneath)
    : real_(beneath), folder_(fs::absolute(folder).lexically_normal()), before_(FolderState::Read(folder)) {}

std::vector<FileChange> RecordingDisk::Log() const {
    const std::scoped_lock lock(mutex_);
    std::vector<FileChange> log;
    for (size_t i = 0; i < log_.size(); ++i) {
        if (!failedFlushes_.contains(i)) log.push_back(log_[i]);
    }
    return log;
}

std::optional<std::string> RecordingDisk::Inside(const std::string& path) const {
    fs::path relative = fs::absolute(path).lexically_normal().lexically_relative(folder_);
    // A trailing slash leaves an empty last part, dropped here so that a folder has one name: in
    // /d, both /d/x/../a/ and /d/a give "a". The folder itself gives "." and so "", while /e gives
    // "../e" and so nothing.
    if (!relative.has_filename()) relative = relative.parent_path();
    const std::string text = relative;
    if (text.empty() || text.starts_with("..")) return std::nullopt;
    return text == "." ? "" : text;
}

bool RecordingDisk::Note(bool succeeded, Kind kind, const std::string& path, const std::string& to, ByteView bytes,
                         uint64_t position) {
    const std::optional<std::string> inside = Inside(path);
    if (!succeeded || !inside) return succeeded;
    const std::scoped_lock lock(mutex_);
    log_.push_back(
        {kind, *inside, to.empty() ? "" : Inside(to).value_or(""), Bytes(bytes.begin(), bytes.end()), position});
    return true;
}

// Made empty, and held by no stream that could keep back what is written to it.
void RecordingDisk::NoteMade(const std::string& path) {
    Note(true, Kind::Create, path);
    Note(true, Kind::Close, path);
}

void RecordingDisk::NoteWriteAt(const std::string& path, uint64_t position, ByteView bytes) {
    Note(true, Kind::WriteAt, path, "", bytes, position);
}

void RecordingDisk::NoteTruncate(const std::string& path, uint64_t length) {
    Note(true, Kind::Truncate, path, "", {}, length);
}

bool RecordingDisk::NoteFlush(Kind kind, const std::string& path, bool (Disk::*flush)(const std::string&)) {
    const std::optional<std::string> inside = Inside(path);
    size_t position = 0;
    if (inside) {
        const std::scoped_lock lock(mutex_);
        position = log_.size();
        log_.push_back({kind, *inside});
    }
    // Runs without the lock, as changes logged meanwhile, even by the disk beneath on this thread,
    // need it. They land after the flush: at position 4 it may be followed by a rename at 5.
    const bool flushed = (real_.*flush)(path);
    if (!flushed && inside) {
        const int code = errno;
        const std::scoped_lock lock(mutex_);
        // Erasing the entry would shift those behind it and spoil positions that other flushes
        // hold.
        failedFlushes_.insert(position);
        errno = code;
    }
    return flushed;
}

std::string RecordingDisk::PathOf(FILE* file) {
    const std::scoped_lock lock(mutex_);
    return open_.at(file);
}

FILE* RecordingDisk::Create(const std::string& path) {
    FILE* file = real_.Create(path);
    if (file) {
        const std::scoped_lock lock(mutex_);
        open_[file] = path;
    }
    // Outside the block above, since `Note` takes the same mutex, which cannot be locked twice.
    Note(file != nullptr, Kind::Create, path);
    return file;
}

bool RecordingDisk::Write(FILE* file, ByteView bytes) {
    return Note(real_.Write(file, bytes), Kind::Write, PathOf(file), "", bytes);
}

// Logged however it went, as the stream is gone either way.
bool RecordingDisk::Close(FILE* file) {
    const std::string path = PathOf(file);
    {
        const std::scoped_lock lock(mutex_);
        // Forgotten before the real close: after it, another thread's `Create` may get the same
        // pointer, and its entry would be erased.
        open_.erase(file);
    }
    const bool closed = real_.Close(file);
    const int code = errno;
    Note(true, Kind::Close, path);
    errno = code;
    return closed;
}

bool RecordingDisk::FlushFile(const std::string& path) {
    return NoteFlush(Kind::Flush, path, &Disk::FlushFile);
}

bool RecordingDisk::RenameOnly(const std::string& from, const std::string& to) {
    return Note(real_.Rename(from, to, FolderFlush::Later), Kind::Rename, from, to);
}

bool RecordingDisk::UnlinkOnly(const std::string& path) {
    return Note(real_.Unlink(path, FolderFlush::Later), Kind::Unlink, path);
}

bool RecordingDisk::MakeFolderOnly(const std::string& path) {
    return Note(real_.MakeFolder(path, FolderFlush::Later), Kind::MakeFolder, path);
}

bool RecordingDisk::RemoveFolderOnly(const std::string& path) {
    return Note(real_.RemoveFolder(path, FolderFlush::Later), Kind::RemoveFolder, path);
}

bool RecordingDisk::FlushFolder(const std::string& path) {
    // When forgetting, the real flush still runs and gives the result; only the log lacks it.
    return forgetFolderFlushes ? real_.FlushFolder(path) : NoteFlush(Kind::FlushFolder, path, &Disk::FlushFolder);
}

}  // namespace vantro
