#include "power_cut/recording_disk.h"

#include <filesystem>

namespace vantro {
namespace {

namespace fs = std::filesystem;
using Kind = FileChange::Kind;

}  // namespace

RecordingDisk::RecordingDisk(const std::string& folder)
    : folder_(fs::absolute(folder).lexically_normal()), before_(FolderState::Read(folder)) {}

std::vector<FileChange> RecordingDisk::Log() const {
    const std::scoped_lock lock(mutex_);
    return log_;
}

std::optional<std::string> RecordingDisk::Inside(const std::string& path) const {
    fs::path relative = fs::absolute(path).lexically_normal().lexically_relative(folder_);
    if (!relative.has_filename()) relative = relative.parent_path();
    const std::string text = relative;
    if (text.empty() || text.starts_with("..")) return std::nullopt;
    return text == "." ? "" : text;
}

bool RecordingDisk::Note(bool succeeded, Kind kind, const std::string& path, const std::string& to, ByteView bytes) {
    const std::optional<std::string> inside = Inside(path);
    if (!succeeded || !inside) return succeeded;
    const std::scoped_lock lock(mutex_);
    log_.push_back({kind, *inside, to.empty() ? "" : Inside(to).value_or(""), Bytes(bytes.begin(), bytes.end())});
    return true;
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
    Note(file != nullptr, Kind::Create, path);
    return file;
}

bool RecordingDisk::Write(FILE* file, ByteView bytes) {
    return Note(real_.Write(file, bytes), Kind::Write, PathOf(file), "", bytes);
}

bool RecordingDisk::Close(FILE* file) {
    {
        const std::scoped_lock lock(mutex_);
        open_.erase(file);
    }
    return real_.Close(file);
}

bool RecordingDisk::FlushFile(const std::string& path) {
    return Note(real_.FlushFile(path), Kind::Flush, path);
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
    const bool flushed = real_.FlushFolder(path);
    return forgetFolderFlushes ? flushed : Note(flushed, Kind::FlushFolder, path);
}

}  // namespace vantro
