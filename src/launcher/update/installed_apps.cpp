#include "launcher/update/installed_apps.h"

#include <filesystem>
#include <ranges>
#include <set>
#include <vector>

#include "core/lua/app_const.h"
#include "core/util/storage_paths.h"
#include "engine/base/encoding.h"
#include "engine/base/engine.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/file_writer.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/zip.h"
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

// "a//b" and "a/./b" are "a/b".
std::string Plain(const std::string& relativePath) {
    return fs::path(relativePath).lexically_normal().generic_string();
}

// The files of the other apps, and the lists of all.
std::set<std::string> FilesOfAppsBut(const std::string& app) {
    const std::string listEnding = FileListName("");
    std::set<std::string> owned{FileListName(app)};
    for (const fs::directory_entry& entry : fs::directory_iterator(Service<Folders>().writable)) {
        const std::string name = entry.path().filename();
        if (!name.ends_with(listEnding)) continue;
        const std::string other = name.substr(0, name.size() - listEnding.size());
        if (other != AppConst::appName && !IsAppIsInstalled(other)) continue;
        owned.insert(name);
        if (other == app) continue;
        for (const ListedFile& file : ParseFileList(ReadTextFile(entry.path()))) owned.insert(Plain(file.path));
    }
    return owned;
}

// What an install writes for an entry of its zips: the temporary of a file, and the folders on the way.
void NoteWhatIsMadeFor(const std::string& name, std::set<std::string>& temporaries, std::set<fs::path>& folders) {
    const std::string& writable = Service<Folders>().writable;
    if (!LandsInside(writable, name)) return;
    if (!name.ends_with('/')) {
        try {
            const std::string temporary = TemporaryOf(PlaceOf(name));
            temporaries.insert({temporary, temporary + std::string(temporarySuffix)});
        } catch (const Error&) {  // No install writes there.
            return;
        }
    }
    for (fs::path folder = fs::path(name).parent_path(); !folder.empty(); folder = folder.parent_path()) {
        folders.insert(writable / folder);
    }
}

}  // namespace

void RequireAppName(const std::string& app) {
    if (!IsAppName(app)) throw Error("\"{}\" is no name of an app", app);
}

bool IsAppIsInstalled(const std::string& app) {
    return IsAppName(app) && FileExists(Service<Folders>().writable + "/" + FileListName(app)) &&
           FolderExists(Service<Folders>().writable + "/" + app);
}

void RequireOwnFiles(const std::string& app, const std::vector<ListedFile>& listed) {
    const std::set<std::string> others = FilesOfAppsBut(app);
    for (const ListedFile& file : listed) {
        if (others.contains(Plain(file.path))) throw Error("\"{}\" of \"{}\" belongs to another app", file.path, app);
    }
}

void RemoveLeftoversOfInstall(const std::string& app) try {
    std::set<std::string> temporaries;
    std::set<fs::path> folders;
    NoteWhatIsMadeFor(FileListName(app), temporaries, folders);
    for (const char* ending : subAppZipEndings) {
        const std::string zip = PlaceOf(app + ending);
        if (!FileExists(zip)) continue;
        try {
            for (const std::string& name : ZipReader(zip).Names()) NoteWhatIsMadeFor(name, temporaries, folders);
        } catch (const Error&) {  // Cut short in its download: nothing of it was extracted.
        }
        RemoveFile(zip);
    }
    for (const std::string& temporary : temporaries) DiscardFile(temporary);
    for (const fs::path& folder : folders | std::views::reverse) {
        if (fs::is_directory(fs::symlink_status(folder)) && fs::is_empty(folder)) RemoveEmptyFolder(folder);
    }
} catch (const std::exception& error) {
    LogError("What an install of \"{}\" has left cannot be removed: {}", app, error.what());
}

void DeleteApp(const std::string& app) try {
    RequireAppName(app);
    FinishCutShortMoves();
    RemoveLeftoversOfInstall(app);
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
