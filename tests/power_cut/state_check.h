// Runs something on a recording disk, then opens each state that a power cut during it may leave with the real code,
// and gathers what is wrong there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "power_cut/recording_disk.h"

namespace vantro {

class StateCheck {
public:
    // Records from here on what changes inside `folder`.
    explicit StateCheck(const std::string& folder);

    RecordingDisk& Disk() { return *disk_; }

    // For a test that only has to show that a fault can be reached: no state is opened after the first that has one.
    bool stopAtFirstProblem = false;

    // Steps at random through the states, beside the listed ones: `POWER_CUT_WALK` of them from the seed
    // `POWER_CUT_SEED`, if they are set, as scripts/soak sets them.
    PowerCutWalk walk;

    // Cuts the power again while each state is opened and looked at, for the code that mends what a cut left must
    // itself come through one: each listed state of what that run changed is opened and looked at too.
    bool cutsWhileMending = false;

    // Ends the recording. `open` starts the real code on the folder as it was laid out; `problems` says what is
    // wrong. Gives the number of states.
    PowerCutStates Check(const std::function<void()>& open, const std::function<std::vector<std::string>()>& problems);
    // The same, and a test's failure unless every state is free of problems and there are more than `atLeast`. The
    // numbers of states go with the test's result.
    void ExpectWholeInEachState(const std::function<void()>& open,
                                const std::function<std::vector<std::string>()>& problems, size_t atLeast);

    // How many states of the last `Check` had problems, and those of the first few.
    size_t StatesWithProblems() const { return found_.size(); }
    std::string FirstProblems() const;

    // The folder, or a file, as it was before and as it was when the recording ended.
    const FolderState& Before() const { return before_; }
    const Bytes* Before(const std::string& path) const { return before_.Find(path); }
    const Bytes* After(const std::string& path) const { return after_.Find(path); }
    // A problem unless the file is now as it was before or after; missing counts where it was missing then.
    std::optional<std::string> OldOrNew(const std::string& path) const;

private:
    // Opens the folder as it is laid out, and gathers what is wrong there.
    void Look(const std::function<void()>& open, const std::function<std::vector<std::string>()>& problems);

    std::string folder_;
    std::optional<RecordingDisk> disk_;
    FolderState before_;
    FolderState after_;
    std::vector<std::vector<std::string>> found_;
};

// What is wrong with an app's list of files, if it is in the writable folder: each file that it names that does not
// hold what it says.
std::vector<std::string> AppListProblems(const std::string& app);

}  // namespace vantro
