#include "launcher/update/installed_apps.h"

#include <filesystem>
#include <vector>

#include "core/util/storage_paths.h"
#include "engine/base/encoding.h"
#include "engine/base/engine.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "launcher/update/file_list.h"
#include "launcher/update/staged_files.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

bool IsAppName(const std::string& app) {
    return StaysInsideFolder(app) && app != "." && app.find('/') == std::string::npos;
}

bool IsThePlayers(const fs::path& file) {
    return file.filename().native().starts_with(userSlimePrefix) || file == GetPersistentDataPathUserJson();
}

// A link is removed, not followed.
void RemoveAllButThePlayers(const fs::path& path) {
    if (IsThePlayers(path)) return;
    if (!fs::is_directory(fs::symlink_status(path))) return RemoveFile(path);
    for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(path), {})) {
        RemoveAllButThePlayers(entry);
    }
    if (fs::is_empty(path)) RemoveEmptyFolder(path);
}

}  // namespace

void RequireAppName(const std::string& app) {
    if (!IsAppName(app)) throw Error("\"{}\" is no name of an app", app);
}

bool IsAppIsInstalled(const std::string& app) {
    return IsAppName(app) && FileExists(Service<Folders>().writable + "/" + FileListName(app)) &&
           FolderExists(Service<Folders>().writable + "/" + app);
}

void DeleteApp(const std::string& app) try {
    RequireAppName(app);
    FinishCutShortMoves();
    const std::string stem = Service<Folders>().writable + "/" + ToLowerAscii(app);
    // The list first: without it, what is left of the app does not count as installed.
    RemoveFile(FileListName(stem));
    for (const std::string& folder : {stem, stem + "raw"}) {
        if (FolderExists(folder)) RemoveAllButThePlayers(folder);
    }
    for (const char* ending : subAppZipEndings) RemoveFile(stem + ending);
} catch (const std::exception& error) {
    LogError("DeleteApp: {}", error.what());
}

}  // namespace vantro
