#include "launcher/update/installed_apps.h"

#include <algorithm>
#include <filesystem>
#include <ranges>
#include <set>
#include <vector>

#include "core/lua/app_const.h"
#include "core/util/players_files.h"
#include "engine/base/engine.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/io/file_writer.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/zip.h"
#include "launcher/update/data_folder_owners.h"
#include "launcher/update/file_list.h"
#include "launcher/update/staged_files.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

bool IsAppName(const std::string& app) {
    return StaysInsideFolder(app) && app != "." && std::ranges::count(app, '/') == 0;
}

std::string RecordText(const std::set<std::string>& apps) {
    std::string text;
    for (const std::string& app : apps) text += app + "\n";
    return text;
}

// A link is removed, not followed. `path` is below the writable folder.
void RemoveAllButThePlayers(const fs::path& path) {
    if (IsPlayersPath(PlainPath(fs::relative(path, Service<Folders>().writable).generic_string()))) return;
    if (!fs::is_directory(fs::symlink_status(path))) return RemoveFile(path);
    for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(path), {})) {
        RemoveAllButThePlayers(entry);
    }
    if (fs::is_empty(path)) RemoveEmptyFolder(path);
}

// What an install writes for an entry of its zips: the temporary of a file, and the folders of its own on the way.
void NoteWhatIsMadeFor(const std::string& app, const std::string& name, std::set<std::string>& temporaries,
                       std::set<fs::path>& folders) {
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
    for (fs::path folder = fs::path(PlainPath(name)).parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (MayHold(app, folder.generic_string() + "/")) folders.insert(writable / folder);
    }
}

}  // namespace

void RequireAppName(const std::string& app) {
    if (!IsAppName(app)) throw Error("\"{}\" is no name of an app", app);
}

std::set<std::string> RecordedSubApps() {
    const std::string record = PlaceOf(subAppRecordName);
    std::set<std::string> apps;
    if (!FileExists(record)) return apps;
    // A line that names no app, as one written by something else might, counts for nothing.
    const std::string text = ReadTextFile(record);
    for (const std::string_view line : Split(text, '\n')) {
        if (IsAppName(std::string(line)) && line != AppConst::appName) apps.emplace(line);
    }
    return apps;
}

bool IsAppIsInstalled(const std::string& app) {
    if (!IsAppName(app) || (app != AppConst::appName && !RecordedSubApps().contains(app))) return false;
    return FileExists(Service<Folders>().writable + "/" + FileListName(app)) &&
           FolderExists(Service<Folders>().writable + "/" + app);
}

void StageList(StagedFiles& staged, const std::string& app, std::string_view list) {
    staged.Write(FileListName(app), AsBytes(list));
    if (app == AppConst::appName) return;
    std::set<std::string> apps = RecordedSubApps();
    if (apps.insert(app).second) staged.Write(subAppRecordName, AsBytes(RecordText(apps)));
}

void RemoveLeftoversOfInstall(const std::string& app) try {
    std::set<std::string> temporaries;
    std::set<fs::path> folders;
    for (const std::string& written : {FileListName(app), ScriptBundleOf(app), std::string(subAppRecordName)}) {
        NoteWhatIsMadeFor(app, written, temporaries, folders);
    }
    for (const char* ending : subAppZipEndings) {
        const std::string zip = PlaceOf(app + ending);
        if (!FileExists(zip)) continue;
        try {
            for (const std::string& name : ZipReader(zip).Names()) NoteWhatIsMadeFor(app, name, temporaries, folders);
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
    std::set<std::string> apps = RecordedSubApps();
    if (!apps.contains(app)) throw Error("\"{}\" is no installed sub-app", app);
    RemoveLeftoversOfInstall(app);
    const std::string stem = Service<Folders>().writable + "/" + app;
    // The list first: without it, what is left of the app does not count as installed.
    RemoveFile(FileListName(stem));
    for (const std::string& folder : {stem, stem + "raw"}) {
        if (FolderExists(folder)) RemoveAllButThePlayers(folder);
    }
    RemoveFile(PlaceOf(ScriptBundleOf(app)));
    for (const char* ending : subAppZipEndings) RemoveFile(stem + ending);
    // Last, so that a removal that is cut short can be made again.
    apps.erase(app);
    if (apps.empty()) return RemoveFile(PlaceOf(subAppRecordName));
    WriteTextFile(PlaceOf(subAppRecordName), RecordText(apps));
} catch (const std::exception& error) {
    LogError("DeleteApp: {}", error.what());
}

}  // namespace vantro
