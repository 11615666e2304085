#include "launcher/update/data_folder_owners.h"

#include <algorithm>
#include <filesystem>

#include <utf8proc.h>

#include "core/lua/app_const.h"
#include "core/util/players_files.h"
#include "engine/assets/package_layout.h"
#include "engine/base/encoding.h"
#include "engine/base/engine.h"
#include "engine/base/error.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "launcher/update/installed_apps.h"
#include "launcher/update/staged_files.h"

namespace vantro {
namespace {

// Where the script bundles of all apps lie side by side.
constexpr std::string_view scriptFolder = "lua";
constexpr std::string_view rawEnding = "raw";

std::string_view TopOf(std::string_view plainPath) {
    return plainPath.substr(0, plainPath.find('/'));
}

// One text for names that a disk which ignores case and normal form takes for one file.
std::string Folded(const std::string& path) {
    // Most names are plain ASCII, which has one normal form and simple case: a list of many is read in a moment.
    if (std::ranges::all_of(path, [](char letter) { return static_cast<unsigned char>(letter) < 0x80; })) {
        return ToLowerAscii(path);
    }
    utf8proc_uint8_t* folded = nullptr;
    const auto options = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD);
    const utf8proc_ssize_t length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(path.data()),
                                                 static_cast<utf8proc_ssize_t>(path.size()), &folded, options);
    if (length < 0) return path;  // No UTF-8: only the same bytes name the same file.
    std::string result(reinterpret_cast<const char*>(folded), length);
    std::free(folded);
    return result;
}

bool IsUpdatersPath(std::string_view plainPath) {
    for (const std::string_view name : {std::string_view(journalName), std::string_view(subAppRecordName)}) {
        if (plainPath == name || plainPath == TemporaryOf(std::string(name))) return true;
    }
    return false;
}

std::string_view WithoutTemporaryEnding(std::string_view path) {
    return path.ends_with('_') ? path.substr(0, path.size() - 1) : path;
}

}  // namespace

std::string PlainPath(std::string_view path) {
    std::string plain = std::filesystem::path(path).lexically_normal().generic_string();
    if (plain.starts_with("./")) plain.erase(0, 2);
    return plain;
}

std::string ScriptBundleOf(const std::string& app) {
    return fmt::format("{}/lua_{}{}", scriptFolder, ToLowerAscii(app), bundleExtension);
}

bool MayHold(const std::string& app, std::string_view plainPath) {
    const std::string_view top = TopOf(plainPath);
    const bool inItsFolders = top.size() < plainPath.size() && (top == app || top == app + std::string(rawEnding));
    return inItsFolders || plainPath == ScriptBundleOf(app);
}

bool IsPlaceOf(const std::string& app, std::string_view plainPath) {
    const std::string_view place = WithoutTemporaryEnding(plainPath);
    if (MayHold(app, place) || place == app || place == app + std::string(rawEnding) || place == FileListName(app)) {
        return true;
    }
    for (const char* ending : subAppZipEndings) {
        if (place == app + ending) return true;
    }
    return false;
}

DataFolderOwners::DataFolderOwners() : subApps_(RecordedSubApps()) {
    mainFolders_ = {std::string(scriptFolder), AppConst::appName, AppConst::appName + std::string(rawEnding)};
    const std::string& writable = Service<Folders>().writable;
    const auto readList = [&](const std::string& app) {
        const std::string list = writable + "/" + FileListName(app);
        if (!FileExists(list)) return;
        for (const ListedFile& file : ParseFileList(ReadTextFile(list))) listedBy_.emplace(PlainPath(file.path), app);
    };
    readList(AppConst::appName);
    for (const auto& [path, app] : listedBy_) {
        if (path.find('/') != std::string::npos) mainFolders_.emplace(TopOf(path));
    }
    for (const std::string& app : subApps_) readList(app);
}

Owner DataFolderOwners::Of(std::string_view path) const {
    const std::string plain = PlainPath(path);
    if (IsUpdatersPath(plain)) return {Owner::Kind::Updater};
    if (IsPlayersPath(plain)) return {Owner::Kind::Player};
    for (const std::string& app : subApps_) {
        if (IsPlaceOf(app, plain)) return {Owner::Kind::SubApp, app};
    }
    if (const auto listed = listedBy_.find(plain); listed != listedBy_.end()) {
        return {listed->second == AppConst::appName ? Owner::Kind::MainApp : Owner::Kind::SubApp, listed->second};
    }
    // The script folder is shared: there each app has the bundles that its list names, or that are its own.
    const std::string_view top = TopOf(plain);
    if ((top != scriptFolder && mainFolders_.contains(std::string(top))) || plain == FileListName(AppConst::appName)) {
        return {Owner::Kind::MainApp, AppConst::appName};
    }
    return {};
}

void DataFolderOwners::RequireSubAppName(const std::string& app) const {
    RequireAppName(app);
    if (app == AppConst::appName) throw Error("\"{}\" is the main app", app);
    std::set<std::string> othersFolders{Folded(slimeFolder), Folded(iconFolder)};
    for (const std::string& folder : mainFolders_) othersFolders.insert(Folded(folder));
    for (const std::string& other : subApps_) {
        if (other == app) continue;
        othersFolders.insert({Folded(other), Folded(other + std::string(rawEnding))});
    }
    for (const std::string& folder : {app, app + std::string(rawEnding)}) {
        if (othersFolders.contains(Folded(folder))) {
            throw Error("The folder \"{}\" of \"{}\" is another's", folder, app);
        }
    }
}

void DataFolderOwners::RequireMayList(const std::string& app, const std::vector<ListedFile>& listed) const {
    const bool isMainApp = app == AppConst::appName;
    if (!isMainApp) RequireSubAppName(app);
    std::unordered_map<std::string, std::string> byFoldedName;
    for (const auto& [path, owner] : listedBy_) {
        if (owner != app) byFoldedName.emplace(Folded(path), path);
    }
    for (const ListedFile& file : listed) {
        const std::string plain = PlainPath(file.path);
        const Owner owner = Of(plain);
        if (owner.kind == Owner::Kind::Player) throw Error("\"{}\" of \"{}\" is the player's", file.path, app);
        if (owner.kind == Owner::Kind::Updater) throw Error("\"{}\" of \"{}\" is the updater's", file.path, app);
        if (!isMainApp && !MayHold(app, plain)) {
            throw Error("\"{}\" of \"{}\" lies outside the app's own folders", file.path, app);
        }
        if (owner.kind != Owner::Kind::Nobody && owner.app != app) {
            throw Error("\"{}\" of \"{}\" belongs to another app", file.path, app);
        }
        const auto [named, isNew] = byFoldedName.emplace(Folded(plain), plain);
        if (!isNew && named->second != plain) {
            throw Error("\"{}\" of \"{}\" differs from \"{}\" only in case or normal form", file.path, app,
                        named->second);
        }
    }
}

}  // namespace vantro
