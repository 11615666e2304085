#include "launcher/update/staged_files.h"

#include <filesystem>
#include <ranges>
#include <set>

#include "engine/base/engine.h"
#include "engine/base/error.h"
#include "engine/base/parse.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/zip.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

// The journal and its temporary belong to the commit: a staged file of either name would overwrite the journal while
// its moves are under way.
bool IsTheJournal(const std::string& relativePath) {
    const std::string path = fs::path(relativePath).lexically_normal();
    return path == journalName || path == TemporaryOf(journalName);
}

std::string PlaceIn(const std::string& folder, const std::string& relativePath) {
    const std::string name = fs::path(relativePath).filename();
    const bool namesFile = !name.empty() && name != "." && relativePath.find('\n') == std::string::npos;
    if (!namesFile || IsTheJournal(relativePath) || !LandsInside(folder, relativePath)) {
        throw Error("\"{}\" is no path of a file inside the writable folder", relativePath);
    }
    return folder + "/" + relativePath;
}

// The journal is on the disk before the first move, and leaves it after the last.
void FinishMovesIn(const std::string& folder) {
    const std::string journal = folder + "/" + journalName;
    if (!FileExists(journal)) return;
    const std::string paths = ReadTextFile(journal);
    std::vector<std::pair<std::string, std::string>> moves;
    for (const std::string_view path : Split(paths, '\n')) {
        if (path.empty()) continue;
        const std::string place = PlaceIn(folder, std::string(path));
        moves.emplace_back(TemporaryOf(place), place);
    }
    MoveAllIntoPlace(moves);
    RemoveFile(journal);
}

}  // namespace

std::string PlaceOf(const std::string& relativePath) {
    return PlaceIn(Service<Folders>().writable, relativePath);
}

void FinishCutShortMoves() {
    FinishMovesIn(Service<Folders>().writable);
}

StagedFiles::StagedFiles() : folder_(Service<Folders>().writable) {}

StagedFiles::~StagedFiles() {
    for (const std::string& path : paths_) DiscardFile(TemporaryOf(folder_ + "/" + path));
    // The deepest first, so that each is empty by the time its parent's turn comes.
    for (const std::string& folder : madeFolders_ | std::views::reverse) {
        std::error_code unknown;
        if (!fs::is_directory(fs::symlink_status(folder, unknown)) || !fs::is_empty(folder, unknown)) continue;
        try {
            RemoveEmptyFolder(folder);
        } catch (const Error&) {  // It stays, as a temporary may when the disk refuses to let it go.
        }
    }
}

std::string StagedFiles::Add(const std::string& relativePath) {
    const std::string place = PlaceIn(folder_, relativePath);
    NoteMissingFolders(place);
    paths_.push_back(relativePath);
    return TemporaryOf(place);
}

void StagedFiles::NoteMissingFolders(const std::string& place) {
    for (fs::path folder = fs::path(place).parent_path();
         folder.native().size() > folder_.size() && !FolderExists(folder); folder = folder.parent_path()) {
        madeFolders_.insert(folder);
    }
}

void StagedFiles::Write(const std::string& relativePath, ByteView bytes) {
    WriteFile(Add(relativePath), bytes);
}

void StagedFiles::Extract(const std::string& zipPath, const std::set<std::string>& expected) {
    // A folder of no listed file would be made in place, in what may be another's folder.
    std::set<std::string_view> folders;
    for (const std::string& path : expected) {
        for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
            folders.insert(std::string_view(path).substr(0, slash + 1));
        }
    }
    for (const std::string& name : ZipReader(zipPath).Names()) {
        if (name.ends_with('/') ? !folders.contains(name) : !expected.contains(name)) {
            throw Error("{} holds {}, which its list does not name", zipPath, name);
        }
    }
    Extract(zipPath);
}

void StagedFiles::Extract(const std::string& zipPath) {
    // A zip's own folder entries are made in place, not through `Add`.
    for (const std::string& name : ZipReader(zipPath).Names()) {
        if (name.ends_with('/') && LandsInside(folder_, name)) NoteMissingFolders(folder_ + "/" + name + ".");
    }
    ExtractZip(zipPath, folder_, [this](const std::string& name) { return Add(name); });
}

void StagedFiles::Commit() {
    // Once the journal is written there is no way back, so whatever could never be moved is refused first.
    const std::set<std::string> all(paths_.begin(), paths_.end());
    for (const std::string& path : paths_) {
        const std::string place = folder_ + "/" + path;
        if (!FileExists(TemporaryOf(place)) || FolderExists(place) || all.contains(TemporaryOf(path))) {
            throw Error("{} cannot be moved into place", place);
        }
    }
    FinishMovesIn(folder_);
    WriteTextFile(folder_ + "/" + journalName, fmt::format("{}\n", fmt::join(paths_, "\n")));
    paths_.clear();
    madeFolders_.clear();
    FinishMovesIn(folder_);
}

}  // namespace vantro
