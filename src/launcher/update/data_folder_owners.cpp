#include "launcher/update/data_folder_owners.h"

#include <algorithm>
#include <filesystem>
#include <span>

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

std::string_view WithoutTemporaryEnding(std::string_view path) {
    return path.ends_with('_') ? path.substr(0, path.size() - 1) : path;
}

bool IsUpdatersPath(const std::string& plainPath) {
    return IsBookkeeping(plainPath) || WithoutTemporaryEnding(plainPath) == subAppRecordName;
}

// Whether `name` is the app's name followed by one of the endings. Without making texts, as it runs for each listed
// path.
bool IsNamedAfter(const std::string& app, std::string_view name, std::span<const std::string_view> endings) {
    if (!name.starts_with(app)) return false;
    const std::string_view ending = name.substr(app.size());
    return std::ranges::find(endings, ending) != endings.end();
}

}  // namespace

std::string PlainPath(std::string_view path) {
    // Most paths are plain already, and a long list is read in a moment when those are taken as they are.
    const bool hasOddPiece = path.empty() || path.starts_with('/') || path.starts_with("./") || path == "." ||
                             path.find("//") != path.npos || path.find("/./") != path.npos ||
                             path.find("..") != path.npos || path.ends_with("/.");
    if (!hasOddPiece) return std::string(path);
    std::string plain = std::filesystem::path(path).lexically_normal().generic_string();
    if (plain.starts_with("./")) plain.erase(0, 2);
    return plain;
}

std::string ScriptBundleOf(const std::string& app) {
    return fmt::format("{}/lua_{}{}", scriptFolder, ToLowerAscii(app), bundleExtension);
}

bool MayHold(const std::string& app, std::string_view plainPath) {
    const std::string_view top = TopOf(plainPath);
    constexpr std::string_view folderEndings[] = {"", rawEnding};
    return (top.size() < plainPath.size() && IsNamedAfter(app, top, folderEndings)) ||
           (top == scriptFolder && plainPath == ScriptBundleOf(app));
}

bool IsPlaceOf(const std::string& app, std::string_view plainPath) {
    const std::string_view place = WithoutTemporaryEnding(plainPath);
    static const std::string listEnding = FileListName("");
    static const std::string_view endings[] = {
        "", rawEnding, listEnding, subAppZipEndings[0], subAppZipEndings[1], subAppZipEndings[2]};
    static_assert(std::size(subAppZipEndings) == 3);
    return MayHold(app, place) || IsNamedAfter(app, place, endings);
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
    if ((top != scriptFolder && mainFolders_.contains(top)) || plain == FileListName(AppConst::appName)) {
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
    std::vector<std::string> plains;
    plains.reserve(listed.size());
    for (const ListedFile& file : listed) plains.push_back(PlainPath(file.path));
    // Names that a disk would take for one begin with folders that it takes for one: only the others' names there
    // are compared.
    std::set<std::string, std::less<>> tops;
    for (const std::string& plain : plains) tops.insert(Folded(std::string(TopOf(plain))));
    std::unordered_map<std::string, std::string> byFoldedName;
    for (const auto& [path, owner] : listedBy_) {
        if (owner != app && tops.contains(Folded(std::string(TopOf(path))))) byFoldedName.emplace(Folded(path), path);
    }
    for (size_t i = 0; i < listed.size(); ++i) {
        const ListedFile& file = listed[i];
        const std::string& plain = plains[i];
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
