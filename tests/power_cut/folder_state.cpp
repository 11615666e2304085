/*
 * Loads a folder tree into memory and lays one out again on the disk. File contents are shared and
 * constant, so copies of a state are cheap and many states can hold the same bytes.
 */
#include "power_cut/folder_state.h"

#include <filesystem>
#include <fstream>

#include "engine/base/error.h"
#include "engine/io/files.h"

namespace vantro {

namespace fs = std::filesystem;

const Bytes* FolderState::Find(const std::string& path) const {
    const auto found = files.find(path);
    // The pointer is borrowed: it lasts as long as some state or other owner holds the bytes.
    return found == files.end() ? nullptr : found->second.get();
}

FolderState FolderState::Read(const std::string& folder) {
    FolderState state;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().lexically_relative(folder);
        // Tested first because `is_directory` follows links and would take a link to a folder for
        // a folder.
        if (entry.is_symlink()) throw Error("{} is a link, which a state cannot hold", path);
        // The socket by which a running toy takes links holds nothing, and goes with the run.
        if (entry.is_socket()) continue;
        if (entry.is_directory()) {
            state.folders.insert(path);
        } else {
            state.files[path] = std::make_shared<const Bytes>(ReadFile(entry.path()));
        }
    }
    return state;
}

void FolderState::WriteTo(const std::string& folder) const {
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Folders come before files, since opening a stream does not create missing folders.
    for (const std::string& path : folders) fs::create_directories(folder + "/" + path);
    for (const auto& [path, bytes] : files) {
        std::ofstream file(folder + "/" + path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        // A failed open leaves the stream failed as well, so this one test after the write catches
        // that too.
        if (!file) throw Error("Cannot lay out {}", path);
    }
}

}  // namespace vantro
