// A power cut during a first run, an update, or a sub-app's install, update or removal leaves every app wholly old or
// wholly new, and the player's own files as they were; and so does one while the next launch finishes what was cut
// short.
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "launcher/launcher_test.h"
#include "launcher/update/file_list.h"
#include "launcher/update/staged_files.h"
#include "power_cut/state_check.h"
#include "support/lua.h"
#include "support/nginx.h"

namespace vantro {
namespace {

class UpdatePowerCutTest : public LauncherTest {
protected:
    // A phone has no packaged copies to fall back on.
    UpdatePowerCutTest() {
        options.profile.platform = Platform::Android;
        KeepAPlayersRecord();
    }

    void Serve() {
        Publish();
        options.contentServer = nginx_.emplace(tree).Url();
    }

    void CheckEveryState(StateCheck& check) {
        app.reset();
        check.Check([this] { EngineTest::Restart(); }, [&] { return Problems(check); });
    }

    void ExpectWholeInEachState(StateCheck& check, size_t atLeast) {
        ExpectWholeInEachState(
            check, [&] { return Problems(check); }, atLeast);
    }

    void ExpectWholeInEachState(StateCheck& check, const std::function<std::vector<std::string>()>& problems,
                                size_t atLeast) {
        app.reset();
        check.ExpectWholeInEachState([this] { EngineTest::Restart(); }, problems, atLeast);
    }

    // What the next launch would find, once it has finished the moves that were cut short.
    std::vector<std::string> Problems(const StateCheck& check) {
        std::vector<std::string> problems;
        const auto note = [&](const std::optional<std::string>& problem) {
            if (problem) problems.push_back(*problem);
        };
        try {
            FinishCutShortMoves();
        } catch (const Error& error) {
            return {error.what()};
        }
        note(check.OldOrNew(std::string("files/") + playersRecord));
        if (!FileExists(Writable(playersRecord))) problems.emplace_back("The player's own file has vanished");
        for (const std::string app : {"mainapp", "zoo"}) {
            const std::string list = "files/" + FileListName(app);
            note(check.OldOrNew(list));
            std::ranges::move(AppListProblems(app), std::back_inserter(problems));
        }
        const bool hadPreferences = check.Before("files/preferences.json");
        Service<Preferences>();
        if (FileExists(Service<Folders>().writable + "/preferences.json.damaged") ||
            (hadPreferences && !FileExists(Service<Folders>().writable + "/preferences.json"))) {
            problems.emplace_back("The preferences were lost");
        }
        return problems;
    }

    // The sub-app "zoo", installed from its zips.
    void InstallZoo() {
        WriteZoo(3, "first");
        Serve();
        Launch();
        ASSERT_EQ(Run("updater:DownloadSonApp('zoo', 0)"), "complete zoo");
    }

    // Installs the sub-app's first edition and publishes a second, for an update to fetch.
    void InstallZooAndPublishAnother() {
        InstallZoo();
        WriteZoo(3, "second");
        Publish();
    }

    std::string UpdateZoo() { return Run("updater:UpdateGame('zoo', 1)"); }

    std::optional<Nginx> nginx_;
};

TEST_F(UpdatePowerCutTest, AFirstRunIsUnpackedWhollyOrNotAtAll) {
    StateCheck check(dataFolder.Path());
    check.cutsWhileMending = true;
    Launch();
    ExpectWholeInEachState(check, 50);
    EXPECT_NE(check.After("files/mainapp.txt"), nullptr);
}

TEST_F(UpdatePowerCutTest, AnUpdateIsWhollyOldOrWhollyNew) {
    Launch();
    WriteEdition("new");
    Serve();
    StateCheck check(dataFolder.Path());
    check.cutsWhileMending = true;
    Launch();
    EXPECT_EQ(RunningEdition(), "script new, record new");
    ExpectWholeInEachState(check, 10);
}

TEST_F(UpdatePowerCutTest, ASubAppInstallIsWholeOrAbsent) {
    WriteZoo(3, "first");
    Serve();
    Launch();
    StateCheck check(dataFolder.Path());
    EXPECT_EQ(Run("updater:DownloadSonApp('zoo', 0)"), "complete zoo");
    ExpectWholeInEachState(check, 10);
    EXPECT_NE(check.After("files/zoo.txt"), nullptr);
}

TEST_F(UpdatePowerCutTest, ASubAppUpdateIsWhollyOldOrWhollyNew) {
    InstallZooAndPublishAnother();
    StateCheck check(dataFolder.Path());
    check.cutsWhileMending = true;
    EXPECT_EQ(UpdateZoo(), "complete zoo");
    ExpectWholeInEachState(check, 5);
    EXPECT_NE(*check.After("files/zoo.txt"), *check.Before("files/zoo.txt"));
}

TEST_F(UpdatePowerCutTest, ASubAppRemovalLeavesItWholeOrGone) {
    InstallZoo();
    StateCheck check(dataFolder.Path());
    RunLua("updater:DeleteApp('zoo')");
    ExpectWholeInEachState(check, 5);
    EXPECT_EQ(check.After("files/zoo.txt"), nullptr);
}

// A file that a script downloads is moved into place whole, and is there for good before anything written after it.
TEST_F(UpdatePowerCutTest, ASingleDownloadIsWholeOrAsItWas) {
    constexpr char downloaded[] = "files/mine/pen", afterwards[] = "files/written after downloading";
    InstallZooAndPublishAnother();
    WriteTextFile(dataFolder / downloaded, "old");
    StateCheck check(dataFolder.Path());
    RunLua(R"(
        downloaded = false
        AppUpdateAndDownloader.Instance:DownloadAFile("zoo", "zooraw/pen 0.txt", "mine/pen", nil,
                                                      function() downloaded = true end))");
    Await([] { return Eval<bool>("downloaded"); });
    WriteTextFile(dataFolder / afterwards, "");
    const auto problems = [&] {
        std::vector<std::string> found = Problems(check);
        if (const std::optional<std::string> problem = check.OldOrNew(downloaded)) found.push_back(*problem);
        if (FileExists(dataFolder / afterwards) && ReadTextFile(dataFolder / downloaded) != "second") {
            found.emplace_back("The download is undone after what followed it");
        }
        return found;
    };
    ExpectWholeInEachState(check, problems, 5);
}

// The moves of an update that are not followed by a flush of their folder may be undone after the journal is gone.
TEST_F(UpdatePowerCutTest, WithoutFolderFlushesAnUpdateCanBeHalfApplied) {
    InstallZooAndPublishAnother();
    StateCheck check(dataFolder.Path());
    check.Disk().forgetFolderFlushes = true;
    EXPECT_EQ(UpdateZoo(), "complete zoo");
    CheckEveryState(check);
    EXPECT_THAT(check.FirstProblems(), HasSubstr("does not hold the"));
}

}  // namespace
}  // namespace vantro
