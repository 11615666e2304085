// A power cut while the player's slimes, gifts and preferences are written never costs a slime or a setting, and one
// during a reset of the app leaves less of them, but nothing broken.
#include "core/util/storage_paths.h"
#include "core/util/text_codes.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "power_cut/state_check.h"
#include "slime/collection/slime_saves.h"
#include "slime/collection/unlisted_slime_files.h"
#include "slime/collection/user_slime_list.h"
#include "slime/records/slime_view_helper.h"
#include "support/home_test.h"

namespace vantro {
namespace {

constexpr char listPath[] = "files/glimvatraw/Configs/SlimeListConfig_User.json";
constexpr char preferencesPath[] = "files/preferences.json";
// Whatever the game writes next.
constexpr char afterReset[] = "files/written after the reset";

std::string RecordPath(const std::string& name) {
    return "files/glimvatraw/SlimeDatas/" + name + ".json";
}

std::string IconPath(const std::string& name) {
    return "files/Icons/" + name + ".jpg";
}

using Files = std::map<std::string, std::shared_ptr<const Bytes>>;

// Those of the state's files whose paths it takes.
Files FilesOf(const FolderState& state, bool (*takes)(const std::string& path)) {
    Files files;
    for (const auto& [path, bytes] : state.files) {
        if (takes(path)) files.emplace(path, bytes);
    }
    return files;
}

bool IsNoPreference(const std::string& path) {
    return path != preferencesPath;
}

bool IsTheSlimes(const std::string& path) {
    return path == listPath || path.find("/__user_") != std::string::npos;
}

bool Same(const Files& one, const Files& other) {
    return std::ranges::equal(
        one, other, [](const auto& a, const auto& b) { return a.first == b.first && *a.second == *b.second; });
}

// The paths that only one of the two has, or that differ.
std::string Unlike(const Files& one, const Files& other) {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : one) {
        const auto found = other.find(path);
        if (found == other.end() || *found->second != *bytes) paths.push_back(path);
    }
    for (const auto& [path, bytes] : other) {
        if (!one.contains(path)) paths.push_back(path + " (missing)");
    }
    return fmt::to_string(fmt::join(paths, ", "));
}

class SlimePowerCutTest : public HomeTest {
protected:
    explicit SlimePowerCutTest(bool savesFirst = true) {
        Open("home");
        if (!savesFirst) return;
        SaveAsNewSlime(Slime(), "first");
        first = Slime().SlimeName();
    }

    using ProblemsOfAState = std::function<std::vector<std::string>()>;

    // Checks each state with a fresh engine on it.
    void CheckEveryState(StateCheck& check, const ProblemsOfAState& problems) {
        app.reset();
        check.Check([this] { EngineTest::Restart(); }, problems);
    }

    void ExpectWholeInEachState(StateCheck& check, const ProblemsOfAState& problems, size_t atLeast) {
        app.reset();
        check.ExpectWholeInEachState([this] { EngineTest::Restart(); }, problems, atLeast);
    }

    // `changed` are the slimes whose files the action wrote or deleted.
    void ExpectWholeInEachState(StateCheck& check, const std::vector<std::string>& changed, size_t atLeast) {
        ExpectWholeInEachState(
            check, [&] { return Problems(check, changed); }, atLeast);
    }

    // The list must parse and name only slimes whose record and icon are whole, and keep every slime it named.
    std::vector<std::string> Problems(const StateCheck& check, const std::vector<std::string>& changed) {
        std::vector<std::string> problems;
        const auto note = [&](const std::optional<std::string>& problem) {
            if (problem) problems.push_back(*problem);
        };
        note(check.OldOrNew(listPath));
        if (!problems.empty()) return problems;

        std::set<std::string> listed;
        for (const SlimeElementData& entry : user_slime_list::Read()) {
            listed.insert(entry.elementName);
            for (const std::string& path : {RecordPath(entry.elementName), IconPath(entry.elementName)}) {
                if (!FileExists(dataFolder / path)) problems.push_back("The list names the missing " + path);
                note(check.OldOrNew(path));
            }
            if (!SlimeViewHelper::LoadSlimeData(entry.elementName)) {
                problems.push_back("The record of " + entry.elementName + " cannot be read");
            }
        }
        const bool touched = std::ranges::find(changed, first) != changed.end();
        if (!first.empty() && !touched && !listed.contains(first)) {
            problems.push_back(first + " has vanished from the list");
        }
        return problems;
    }

    std::string ReceiveGift() {
        const Bytes gift = ReadFile(SourcePath("tests/data/slime-files/painted.slm"));
        app->OpenLink("https://gifts.example/slime?v=2.1.0&t=gift&l=Minty&m=&cb=FF0000&cr=00FF00&d=" +
                      Base64UriSafeEncode(gift));
        StepUntil([&] { return IsShown("OpenGiftButton"); });
        app->Send("/Slime", "OnOpenGiftClick");
        StepUntil([&] { return IsShown("OpenBoxPanel"); });
        return Slime().SlimeName();
    }

    // Two slimes of the player's, a gift and two preferences; gives the slimes' names.
    std::vector<std::string> FillForReset() {
        SaveAsNewSlime(Slime(), "second");
        const std::vector<std::string> slimes = {first, Slime().SlimeName(), ReceiveGift()};
        Service<Preferences>().SetString("playerName", "Mo");
        Service<Preferences>().SetInt("level", 3);
        return slimes;
    }

    void ResetAndWriteOn() {
        ResetApp();
        WriteTextFile(dataFolder / afterReset, "");
    }

    // Besides what is wrong in any state: the main app's list names only files that hold what it says, each file is as
    // it was or gone, and the preferences are kept whole or reset whole. Once what was written after the reset is
    // there, all of the reset is too.
    std::vector<std::string> ResetProblems(const StateCheck& check, const std::vector<std::string>& slimes) {
        std::vector<std::string> problems = Problems(check, slimes);
        std::ranges::move(AppListProblems("mainapp"), std::back_inserter(problems));
        const bool done = FileExists(dataFolder / afterReset);
        for (const auto& [path, bytes] : check.Before().files) {
            if (path == preferencesPath || !FileExists(dataFolder / path)) continue;
            if (ReadFile(dataFolder / path) != *bytes) {
                problems.push_back(path + " has changed");
            } else if (done && !check.After(path)) {
                problems.push_back(path + " has outlived the reset");
            }
        }
        const Preferences& preferences = Service<Preferences>();
        const std::string kept = fmt::format("{} {}", preferences.GetString("playerName"), preferences.GetInt("level"));
        if (kept != " 0" && (done || kept != "Mo 3")) problems.push_back("The preferences read " + kept);
        if (FileExists(dataFolder / (std::string(preferencesPath) + ".damaged"))) {
            problems.emplace_back("The preferences were damaged");
        }
        return problems;
    }

    // A start in each state: then every file but the preferences, which the gift's change of slime writes, is as it
    // was before the action or as it was after, with nothing left over of a save or a removal cut short. A kill is
    // the cut that keeps every change made so far, so the listed states hold one after each step.
    void ExpectAStartToFindBeforeOrAfter(StateCheck& check, size_t atLeast) {
        const Files after = FilesOf(FolderState::Read(dataFolder.Path()), IsNoPreference);
        const auto problems = [&]() -> std::vector<std::string> {
            const Files now = FilesOf(FolderState::Read(dataFolder.Path()), IsNoPreference);
            if (Same(now, FilesOf(check.Before(), IsNoPreference)) || Same(now, after)) return {};
            return {"After a start the files are neither as before nor as after: " + Unlike(now, after)};
        };
        app.reset();
        check.ExpectWholeInEachState([this] { Open("sandbox"); }, problems, atLeast);
    }

    std::string first;
};

TEST_F(SlimePowerCutTest, SavingASlimeKeepsItWholeOrLeavesItOut) {
    StateCheck check(dataFolder.Path());
    SaveAsNewSlime(Slime(), "second");
    const std::string second = Slime().SlimeName();

    ExpectWholeInEachState(check, {second}, 10);
    EXPECT_NE(check.After(RecordPath(second)), nullptr);
}

// The first save of a fresh install also makes the folders of icons and records.
class FreshInstallPowerCutTest : public SlimePowerCutTest {
protected:
    FreshInstallPowerCutTest() : SlimePowerCutTest(false) {}
};

TEST_F(FreshInstallPowerCutTest, TheFirstSlimeIsWholeOrLeftOut) {
    ASSERT_FALSE(FolderExists(dataFolder / "files/Icons"));
    StateCheck check(dataFolder.Path());
    SaveAsNewSlime(Slime(), "first");
    const std::string saved = Slime().SlimeName();

    ExpectWholeInEachState(check, {saved}, 10);
    EXPECT_NE(check.After(IconPath(saved)), nullptr);
}

TEST_F(SlimePowerCutTest, DeletingASlimeNeverLeavesTheListNamingItsMissingFiles) {
    SaveAsNewSlime(Slime(), "second");
    const SlimeElementData second = Slime().createElement->elementData;
    StateCheck check(dataFolder.Path());
    DeleteUserSlime(second);

    ExpectWholeInEachState(check, {second.elementName}, 5);
    EXPECT_EQ(check.After(RecordPath(second.elementName)), nullptr);
}

TEST_F(SlimePowerCutTest, AKeptGiftIsWholeOrNotKeptAtAll) {
    StateCheck check(dataFolder.Path());
    const std::string received = ReceiveGift();

    ExpectWholeInEachState(check, {received}, 10);
    EXPECT_NE(check.After(RecordPath(received)), nullptr);
}

// Without its folder flushes the same save can lose a slime that the list names: so the states do reach such faults.
TEST_F(SlimePowerCutTest, WithoutFolderFlushesASaveCanLoseTheSlime) {
    StateCheck check(dataFolder.Path());
    check.Disk().forgetFolderFlushes = true;
    SaveAsNewSlime(Slime(), "second");
    const std::string second = Slime().SlimeName();

    CheckEveryState(check, [&] { return Problems(check, {second}); });
    EXPECT_GT(check.StatesWithProblems(), 0);
    EXPECT_THAT(check.FirstProblems(), HasSubstr("The list names the missing"));
}

TEST_F(SlimePowerCutTest, AResetCutShortLeavesLessButNeverAListNamingWhatIsGone) {
    const std::vector<std::string> slimes = FillForReset();
    StateCheck check(dataFolder.Path());
    ResetAndWriteOn();

    const auto problems = [&] { return ResetProblems(check, slimes); };
    ExpectWholeInEachState(check, problems, 10);
    EXPECT_EQ(check.After(listPath), nullptr);
}

// Without its folder flushes the same reset can delete files that a list names while the list stays.
TEST_F(SlimePowerCutTest, WithoutFolderFlushesAResetCanLeaveAListNamingWhatIsGone) {
    const std::vector<std::string> slimes = FillForReset();
    StateCheck check(dataFolder.Path());
    check.Disk().forgetFolderFlushes = true;
    check.stopAtFirstProblem = true;
    ResetAndWriteOn();

    CheckEveryState(check, [&] { return ResetProblems(check, slimes); });
    EXPECT_THAT(check.FirstProblems(), HasSubstr("list names"));
}

TEST_F(SlimePowerCutTest, AStartAfterASaveCutShortFindsItWholeOrNotAtAll) {
    StateCheck check(dataFolder.Path());
    SaveAsNewSlime(Slime(), "second");
    ExpectAStartToFindBeforeOrAfter(check, 10);
}

TEST_F(FreshInstallPowerCutTest, AStartAfterTheFirstSaveCutShortFindsItWholeOrNotAtAll) {
    StateCheck check(dataFolder.Path());
    SaveAsNewSlime(Slime(), "first");
    ExpectAStartToFindBeforeOrAfter(check, 10);
}

TEST_F(SlimePowerCutTest, AStartAfterAGiftCutShortFindsItWholeOrNotAtAll) {
    StateCheck check(dataFolder.Path());
    ReceiveGift();
    ExpectAStartToFindBeforeOrAfter(check, 10);
}

TEST_F(SlimePowerCutTest, AStartAfterARemovalCutShortFindsTheSlimeWholeOrGone) {
    const SlimeElementData entry = Slime().createElement->elementData;
    StateCheck check(dataFolder.Path());
    DeleteUserSlime(entry);
    ExpectAStartToFindBeforeOrAfter(check, 5);
}

// A reset takes the list first: cut short after that, it leaves the slimes' files for the start's sweep to take.
TEST_F(SlimePowerCutTest, AfterAResetCutShortThePlayersSlimesAreAllKeptOrAllSwept) {
    FillForReset();
    StateCheck check(dataFolder.Path());
    ResetAndWriteOn();

    const auto problems = [&]() -> std::vector<std::string> {
        const Files now = FilesOf(FolderState::Read(dataFolder.Path()), IsTheSlimes);
        if (now.empty() || Same(now, FilesOf(check.Before(), IsTheSlimes))) return {};
        return {"After the sweep some of the slimes' files are left: " + Unlike(now, {})};
    };
    // The states are many, and the tests above show that a start does sweep: here only the sweep runs.
    app.reset();
    check.ExpectWholeInEachState(
        [this] {
            EngineTest::Restart();
            RemoveUnlistedSlimeFiles();
        },
        problems, 10);
}

class PreferencesPowerCutTest : public EngineTest {};

TEST_F(PreferencesPowerCutTest, AChangeOfPreferencesIsOldOrNewAndKeepsTheOthers) {
    Service<Preferences>().SetString("slimeName", "first");
    Service<Preferences>().SetInt("MiniVersion", 1);
    StateCheck check(dataFolder.Path());
    Service<Preferences>().SetInt("MiniVersion", 2);
    Service<Preferences>().SetString("slimeName", "second");

    const auto problems = [] {
        std::vector<std::string> problems;
        const Preferences& preferences = Service<Preferences>();
        const std::string name = preferences.GetString("slimeName", "reset");
        const int version = preferences.GetInt("MiniVersion", -1);
        const bool old = name == "first" && version == 1;
        const bool partly = name == "first" && version == 2;
        if (!old && !partly && !(name == "second" && version == 2)) {
            problems.push_back(fmt::format("The preferences read {} and {}", name, version));
        }
        if (FileExists(Service<Folders>().writable + "/preferences.json.damaged")) {
            problems.emplace_back("The preferences were damaged");
        }
        return problems;
    };
    check.ExpectWholeInEachState([this] { Restart(); }, problems, 5);
}

}  // namespace
}  // namespace vantro
