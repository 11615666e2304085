/*
 * Lays out in the real folder one state after another that a power cut may leave, runs the
 * caller's code on it and keeps the problems that come back. A check first takes the log and the
 * folder's contents before and after, and then drops the recorder, so one object serves for one
 * check. ForEachPowerCutState works out the states and hands them to a callback. OldOrNew reads
 * the contents that the check has stored, so it belongs inside `problems` or after the check.
 */
#include "power_cut/state_check.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "core/util/util_files.h"
#include "engine/base/engine.h"
#include "engine/base/parse.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "launcher/update/file_list.h"

namespace vantro {
namespace {

constexpr size_t statesReported = 3;
// Steps of the walk: most of them land on states already seen, which cost nothing more, so a test takes seconds.
// scripts/soak walks further.
constexpr size_t walkSteps = 2000;

template <class T>
T Setting(const char* name, T fallback) {
    // An unset variable and text that does not parse both give the fallback.
    const char* text = std::getenv(name);
    return text ? ParseNumber<T>(text).value_or(fallback) : fallback;
}

}  // namespace

StateCheck::StateCheck(const std::string& folder)
    : walk{Setting<size_t>("POWER_CUT_WALK", walkSteps), Setting<uint64_t>("POWER_CUT_SEED", 1)},
      folder_(folder),
      disk_(std::in_place, folder) {}

PowerCutStates StateCheck::Check(const std::function<void()>& open,
                                 const std::function<std::vector<std::string>()>& problems) {
    const std::vector<FileChange> log = disk_->Log();
    before_ = disk_->Before();
    after_ = FolderState::Read(folder_);
    // The recording must end before any state is laid out, or writing the states would be recorded
    // as well; the log is a copy and outlives the recorder.
    disk_.reset();
    found_.clear();
    size_t statesWhileMending = 0;
    std::set<std::string> seenWhileMending;  // Many cuts leave the same mending, and it the same states.
    const auto look = [&](const FolderState& state) {
        if (stopAtFirstProblem && !found_.empty()) return;
        state.WriteTo(folder_);
        std::optional<RecordingDisk> mending;
        // Started after the state is written, so its log holds what `open` and `problems` change
        // and not the laying out.
        if (cutsWhileMending) mending.emplace(folder_);
        Look(open, problems);
        if (!mending) return;
        const std::vector<FileChange> mended = mending->Log();
        mending.reset();
        if (mended.empty()) return;
        const auto lookAgain = [&](const FolderState& cut) {
            cut.WriteTo(folder_);
            Look(open, problems);
        };
        // The inner cuts start from `state`, which the folder held when the mending began, not
        // from the first recording's beginning.
        statesWhileMending += ForEachPowerCutState(state, mended, lookAgain, {}, &seenWhileMending).listed;
    };
    PowerCutStates states = ForEachPowerCutState(before_, log, look, walk);
    states.mending = statesWhileMending;
    return states;
}

void StateCheck::Look(const std::function<void()>& open, const std::function<std::vector<std::string>()>& problems) {
    open();
    std::vector<std::string> wrong = problems();
    // An entry stands for one look with problems, so a state and the cuts made while it was mended
    // can each add one.
    if (!wrong.empty()) found_.push_back(std::move(wrong));
}

void StateCheck::ExpectWholeInEachState(const std::function<void()>& open,
                                        const std::function<std::vector<std::string>()>& problems, size_t atLeast) {
    const PowerCutStates states = Check(open, problems);
    EXPECT_EQ(FirstProblems(), "");
    testing::Test::RecordProperty("listed states", static_cast<int>(states.listed));
    testing::Test::RecordProperty("walked states", static_cast<int>(states.walked));
    testing::Test::RecordProperty("states while mending", static_cast<int>(states.mending));
    EXPECT_GT(states.listed, atLeast);
}

std::string StateCheck::FirstProblems() const {
    std::string text;
    for (size_t i = 0; i < std::min(found_.size(), statesReported); ++i) {
        text += fmt::format("In a state that a power cut may leave:\n  {}\n", fmt::join(found_[i], "\n  "));
    }
    return text;
}

std::optional<std::string> StateCheck::OldOrNew(const std::string& path) const {
    const std::string file = folder_ + "/" + path;
    const Bytes* before = Before(path);
    const Bytes* after = After(path);
    if (!FileExists(file)) {
        // Missing passes if the file was missing at either end: during a removal it may be gone
        // already, as After gives null.
        if (!before || !after) return std::nullopt;
        return path + " is missing";
    }
    const Bytes now = ReadFile(file);
    if ((before && now == *before) || (after && now == *after)) return std::nullopt;
    return path + " is neither as it was nor as it was written";
}

std::vector<std::string> AppListProblems(const std::string& app) {
    std::vector<std::string> problems;
    const std::string writable = Service<Folders>().writable + "/";
    if (!FileExists(writable + FileListName(app))) return problems;
    for (const ListedFile& file : ParseFileList(ReadTextFile(writable + FileListName(app)))) {
        const std::string place = writable + file.path;
        // The file must exist before its digest is taken; either failure is reported in the same
        // words.
        if (!FileExists(place) || Md5File(place) != file.digest) {
            problems.push_back(fmt::format("{} does not hold the {} that its list names", app, file.path));
        }
    }
    return problems;
}

}  // namespace vantro
