/*
 * Adds, removes, splits and lists files in sorted maps from path to bytes, refusing duplicates
 * when adding.
 */
#include "pack/file_sets.h"

#include "engine/base/digest.h"
#include "engine/base/error.h"

namespace vantro {

void AddFile(FileSet& files, const std::string& path, ByteView bytes) {
    if (!files.try_emplace(path, bytes.begin(), bytes.end()).second) throw Error("{} is there twice", path);
}

void AddFiles(FileSet& files, const FileSet& more, const std::string& prefix) {
    for (const auto& [path, bytes] : more) AddFile(files, prefix + path, bytes);
}

FileSet TakeFiles(FileSet& files, const std::string& prefix) {
    FileSet taken;
    // Paths are sorted, so those with the prefix lie side by side and the walk can stop at the
    // first without it.
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix);) {
        taken[file->first.substr(prefix.size())] = std::move(file->second);
        file = files.erase(file);
    }
    return taken;
}

// "a/b/c.txt" lands in folder "a" as "b/c.txt"; deeper folders stay in the path.
std::map<std::string, FileSet> SplitByFolder(FileSet files, std::string_view where) {
    std::map<std::string, FileSet> folders;
    for (auto& [path, bytes] : files) {
        const size_t slash = path.find('/');
        if (slash == std::string::npos) throw Error("{}{} must be in a folder", where, path);
        folders[path.substr(0, slash)][path.substr(slash + 1)] = std::move(bytes);
    }
    return folders;
}

// Sorted paths make the text the same for equal sets, which BuildCache::Zip relies on for its key.
std::string FileList(const FileSet& files) {
    std::string list;
    for (const auto& [path, bytes] : files) list += path + "|" + Md5Hex(bytes) + "\n";
    return list;
}

}  // namespace vantro
