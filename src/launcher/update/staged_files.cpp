#include "launcher/update/staged_files.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ranges>
#include <set>
#include <utility>

#include "engine/base/engine.h"
#include "engine/base/error.h"
#include "engine/base/parse.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/zip.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

// In the writable folder.
constexpr char journalName[] = ".moves";
constexpr std::string_view recordPrefix = ".staged.";

// ".staged.1": the record of one instance.
bool IsARecord(std::string_view name) {
    return name.size() > recordPrefix.size() && name.starts_with(recordPrefix) &&
           name.find_first_not_of("0123456789", recordPrefix.size()) == std::string_view::npos;
}

}  // namespace

bool IsBookkeeping(const std::string& relativePath) {
    std::string path = fs::path(relativePath).lexically_normal();
    if (path.ends_with('_')) path.pop_back();
    return path == journalName || IsARecord(path);
}

namespace {

std::string PlaceIn(const std::string& folder, const std::string& relativePath) {
    const std::string name = fs::path(relativePath).filename();
    const bool namesFile = !name.empty() && name != "." && relativePath.find('\n') == std::string::npos;
    if (!namesFile || IsBookkeeping(relativePath) || !LandsInside(folder, relativePath)) {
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

// What a record names, which lies in `folder`: the temporaries of files, and the folders made for them, each given as
// its path and "/", which go if they are empty.
void DeleteWhatIsRecorded(const std::string& folder, const std::string& record) {
    const std::string text = ReadTextFile(record);
    std::vector<std::string> folders;
    for (const std::string_view line : Split(text, '\n')) {
        if (line.empty()) continue;
        if (line.ends_with('/')) {
            if (LandsInside(folder, std::string(line))) folders.push_back(folder + "/" + std::string(line));
            continue;
        }
        try {
            DiscardFile(TemporaryOf(PlaceIn(folder, std::string(line))));
        } catch (const Error&) {  // No staged file could have been there.
        }
    }
    // The deepest first, so that each is empty by the time its parent's turn comes.
    std::ranges::sort(folders, std::greater());
    for (const std::string& made : folders) {
        std::error_code unknown;
        if (fs::is_directory(fs::symlink_status(made, unknown)) && fs::is_empty(made, unknown)) RemoveEmptyFolder(made);
    }
    RemoveFile(record);
}

void DeleteWhatEndedStagingsLeft(const std::string& folder, const std::set<std::string>& live) {
    std::vector<std::string> ended;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (IsARecord(name) && !live.contains(name)) ended.push_back(name);
    }
    for (const std::string& name : ended) DeleteWhatIsRecorded(folder, folder + "/" + name);
}

}  // namespace

std::string PlaceOf(const std::string& relativePath) {
    return PlaceIn(Service<Folders>().writable, relativePath);
}

Task PauseAmongPlaces(size_t done) {
    constexpr size_t placesPerFrame = 1000;
    if (done % placesPerFrame == 0) co_await NextFrame();
}

void FinishCutShortMoves() {
    const std::string& writable = Service<Folders>().writable;
    FinishMovesIn(writable);
    DeleteWhatEndedStagingsLeft(writable, *Service<LiveStagings>().names);
}

StagedFiles::StagedFiles() : folder_(Service<Folders>().writable), live_(Service<LiveStagings>().names) {
    for (int number = 1; record_.empty(); ++number) {
        const std::string name = fmt::format("{}{}", recordPrefix, number);
        if (!live_->contains(name) && !FileExists(folder_ + "/" + name)) record_ = name;
    }
    live_->insert(record_);
}

StagedFiles::~StagedFiles() {
    Discard();
    live_->erase(record_);
}

void StagedFiles::Discard() {
    const std::vector<std::string> paths = std::exchange(paths_, {});
    const std::set<std::string> madeFolders = std::exchange(madeFolders_, {});
    bool isAllGone = true;
    for (const std::string& path : paths) {
        const std::string temporary = TemporaryOf(folder_ + "/" + path);
        DiscardFile(temporary);
        isAllGone = isAllGone && !FileExists(temporary);
    }
    // The deepest first, so that each is empty by the time its parent's turn comes.
    for (const std::string& folder : madeFolders | std::views::reverse) {
        std::error_code unknown;
        if (!fs::is_directory(fs::symlink_status(folder, unknown)) || !fs::is_empty(folder, unknown)) continue;
        try {
            RemoveEmptyFolder(folder);
        } catch (const Error&) {  // It stays, as a temporary may when the disk refuses to let it go.
        }
    }
    // What the disk would not let go is for the next start, or job, to take away by the record.
    const bool hadRecord = std::exchange(recordSaved_, false);
    if (!hadRecord || !isAllGone) return;
    try {
        RemoveFile(folder_ + "/" + record_);
    } catch (const Error&) {  // The next start, or job, takes it away.
    }
}

std::vector<std::string> StagedFiles::Add(const std::vector<std::string>& relativePaths) {
    std::vector<std::string> temporaries;
    temporaries.reserve(relativePaths.size());
    for (const std::string& path : relativePaths) temporaries.push_back(AddOne(path));
    SaveRecord();
    return temporaries;
}

void StagedFiles::SaveRecord() {
    std::string text;
    for (const std::string& path : paths_) text += path + "\n";
    for (const std::string& folder : madeFolders_) text += folder.substr(folder_.size() + 1) + "/\n";
    WriteTextFile(folder_ + "/" + record_, text);
    recordSaved_ = true;
}

std::string StagedFiles::AddOne(const std::string& relativePath) {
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
    WriteFile(Add({relativePath}).front(), bytes);
}

void StagedFiles::Extract(const std::string& zipPath, const std::set<std::string>& expected) {
    ExtractOnly(zipPath, &expected);
}

void StagedFiles::Extract(const std::string& zipPath) {
    ExtractOnly(zipPath, nullptr);
}

void StagedFiles::ExtractOnly(const std::string& zipPath, const std::set<std::string>* expected) {
    // A folder of no listed file would be made in place, in what may be another's folder.
    std::set<std::string_view> folders;
    if (expected) {
        for (const std::string& path : *expected) {
            for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
                folders.insert(std::string_view(path).substr(0, slash + 1));
            }
        }
    }
    std::vector<std::string> files;
    for (const std::string& name : ZipReader(zipPath).Names()) {
        if (expected && (name.ends_with('/') ? !folders.contains(name) : !expected->contains(name))) {
            throw Error("{} holds {}, which its list does not name", zipPath, name);
        }
        // A zip's own folder entries are made in place, not through `Add`.
        if (name.ends_with('/')) {
            if (LandsInside(folder_, name)) NoteMissingFolders(folder_ + "/" + name + ".");
        } else if (LandsInside(folder_, name)) {
            files.push_back(name);
        }
    }
    const std::vector<std::string> temporaries = Add(files);
    std::map<std::string, std::string> temporaryOf;
    for (size_t i = 0; i < files.size(); ++i) temporaryOf.emplace(files[i], temporaries[i]);
    ExtractZip(zipPath, folder_, [&](const std::string& name) { return temporaryOf.at(name); });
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
    RemoveFile(folder_ + "/" + record_);
    recordSaved_ = false;
}

}  // namespace vantro
