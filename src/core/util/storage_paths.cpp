#include "core/util/storage_paths.h"

#include <filesystem>
#include <vector>

#include "core/lua/app_const.h"
#include "engine/base/engine.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "engine/io/url_request.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

std::string Writable(const std::string& path) {
    return Service<Folders>().writable + path;
}

std::string Packaged(const std::string& path) {
    return PackagedPath() + path;
}

std::string SlimeFile(const std::string& name) {
    return fmt::format("/{}/{}.slm", slimeFolder, name);
}

std::string SlimeJson(const std::string& name) {
    return "/glimvatraw/SlimeDatas/" + name + ".json";
}

std::string SlimeIcon(const std::string& name) {
    return fmt::format("/{}/{}.jpg", iconFolder, name);
}

std::string WithLeadingSlash(const std::string& path) {
    return path.starts_with('/') ? path : "/" + path;
}

// A link counts as a file, so that what it leads to is left alone.
bool IsRealFolder(const fs::directory_entry& entry) {
    return !entry.is_symlink() && entry.is_directory();
}

// The folders directly inside, or else the files and links.
std::vector<std::string> EntriesIn(const std::string& folder, bool wantFolders) {
    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (IsRealFolder(entry) == wantFolders) entries.push_back(entry.path());
    }
    return entries;
}

// Stops at the first that cannot be deleted, and says whether all were.
bool DeleteFilesIn(const std::string& folder) {
    try {
        for (const std::string& file : EntriesIn(folder, false)) RemoveFile(file);
        return true;
    } catch (const std::exception& error) {
        LogInfo("Unable to to delete files from: {}, error:{}", folder, error.what());
        return false;
    }
}

void DeleteFoldersIn(const std::string& folder) {
    std::vector<std::string> inside;
    try {
        inside = EntriesIn(folder, true);
    } catch (const fs::filesystem_error& error) {
        return LogWarning("Unable to delete path: {}, error: {}", folder, error.code().message());
    }
    for (const std::string& path : inside) {
        try {
            RemoveTree(path);
        } catch (const Error& error) {
            LogWarning("Unable to delete path: {}, error: {}", path, error.what());
        }
    }
}

bool DeleteUserSlimeList() {
    try {
        RemoveFile(GetPersistentDataPathUserJson());
        return true;
    } catch (const Error& error) {
        LogWarning("Unable to delete path: {}, error: {}", GetPersistentDataPathUserJson(), error.what());
        return false;
    }
}

}  // namespace

std::string GetPersistentDataPath4SlimeData(const std::string& fname) {
    return Writable(SlimeFile(fname));
}

std::string GetStreamingAssetsPath4SlimeData(const std::string& fname) {
    return Packaged(SlimeFile(fname));
}

std::string GetPersistentDataPath4SlimeJson(const std::string& fname) {
    return Writable(SlimeJson(fname));
}

std::string GetStreamingAssetsPath4SlimeJson(const std::string& fname) {
    return Packaged(SlimeJson(fname));
}

std::string GetPersistentDataPath4SlimeIcon(const std::string& fname) {
    return Writable(SlimeIcon(fname));
}

std::string GetStreamingAssetsPath4SlimeIcon(const std::string& fname) {
    return Packaged(SlimeIcon(fname));
}

std::string GetPersistentDataPathUserJson() {
    return Writable(std::string("/") + userSlimeListPath);
}

std::string CheckFileName(const std::string& relativePath) {
    const std::string path = WithLeadingSlash(relativePath);
    return !Service<AppConst>().IsRuningInEditor() && FileExists(Writable(path)) ? Writable(path) : Packaged(path);
}

std::string CheckPicturePath(const std::string& relativePath) {
    const std::string path = WithLeadingSlash(relativePath);
    if (path.ends_with(".png") || path.ends_with(".jpg")) return CheckFileName(path);
    for (const std::string& stem : {Writable(path), Packaged(path)}) {
        for (const char* ending : {".jpg", ".png"}) {
            if (FileExists(stem + ending)) return stem + ending;
        }
    }
    LogError("can not find picture!!!!path===={}", path);
    return "";
}

void CheckDirectory(const std::string& path) {
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) CreateFolder(folder);
}

void ResetApp() {
    const Folders& folders = Service<Folders>();
    LogWarning("Deleting everything from: {}", folders.writable);
    Service<Preferences>().DeleteAll();
    DeleteFilesIn(folders.temporary);
    // What names other files goes first, each on the disk before anything that it names is touched: the list of the
    // player's slimes, then the files directly in the writable folder, among them each app's list of files and the
    // update's journal. So a reset that is cut short leaves less, never a list that names a file that is gone; where
    // one of them cannot be deleted, the reset stops there.
    if (!DeleteUserSlimeList() || !DeleteFilesIn(folders.writable)) return;
    DeleteFoldersIn(folders.writable);
}

}  // namespace vantro
