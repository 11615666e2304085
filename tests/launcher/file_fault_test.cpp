// Breaks a launch at each of its file operations in turn, in a process of its own, and then launches again offline.
#include <csignal>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/digest.h"
#include "engine/io/files.h"
#include "launcher/file_faults.h"
#include "launcher/launcher_test.h"
#include "launcher/update/file_list.h"
#include "support/lua.h"
#include "support/nginx.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;
using file_faults::Kind;

class FileFaultTest : public LauncherTest, public testing::WithParamInterface<Kind> {
protected:
    enum Status { Struck, Untouched, RanAMixture, Stuck, Untold };

    // A phone has no packaged copies to fall back on.
    FileFaultTest() {
        options.profile.platform = Platform::Android;
        KeepAPlayersRecord();
    }

    // Gives how often each edition was what the next launch ran.
    std::map<std::string, int> BreakEachOperation() {
        EndApp();
        const Options broken = options;
        const Files start = ReadFolder(Writable());
        std::map<std::string, int> editions;
        for (int operation = 0;; ++operation) {
            SCOPED_TRACE(operation);
            fs::remove_all(Writable());
            for (const auto& [path, text] : start) WriteTextFile(Writable(path), text);
            options = broken;
            const int status = LaunchInChild(operation);
            if (status == Untouched) return editions;
            EXPECT_EQ(status, GetParam() == Kind::Kill ? -SIGKILL : Struck);

            options.contentServer.reset();
            Launch();
            ++editions[RunningEdition()];
            ExpectTheFilesOf(RunningEdition().ends_with("new") ? "published" : "package");
            EndApp();
            if (HasFailure()) return editions;
        }
    }

    // Breaks a sub-app's install of version 2, which fails in the end anyway, at each of its file operations in turn.
    // Each time the next install, of version 1, must leave what one that nothing broke leaves. Gives the number of
    // operations.
    int BreakEachOperationOfAnInstall() {
        const Files start = ReadFolder(Writable());
        const auto restart = [&] {
            fs::remove_all(Writable());
            for (const auto& [path, text] : start) WriteTextFile(Writable(path), text);
        };
        const auto install = [&] {
            Launch();
            const std::string reports = Run("updater:DownloadSonApp('zoo', 1)");
            EXPECT_EQ(reports, "complete zoo");
            EndApp();
        };
        install();
        const Files whole = FilesAndFolders(Writable());
        for (int operation = 0;; ++operation) {
            SCOPED_TRACE(operation);
            restart();
            const int status = InChild([&] { return InstallBroken(operation); });
            if (status == Untouched) return operation;
            EXPECT_EQ(status, GetParam() == Kind::Kill ? -SIGKILL : Struck);
            install();
            EXPECT_EQ(FilesAndFolders(Writable()), whole);
            if (HasFailure()) return operation;
        }
    }

    // Gives the number of operations of the install, each of which once began a full disk.
    int FillTheDiskAtEachOperationOfAnInstall() {
        Launch();
        EndApp();
        const Files start = ReadFolder(Writable());
        for (int operation = 0;; ++operation) {
            SCOPED_TRACE(operation);
            fs::remove_all(Writable());
            for (const auto& [path, text] : start) WriteTextFile(Writable(path), text);
            const int status = InChild([&] { return InstallOnAFullDisk(operation); });
            if (status == Untouched) return operation;
            EXPECT_EQ(status, Struck);
            if (HasFailure()) return operation;
        }
    }

private:
    void EndApp() {
        app.reset();
        EndEngine();
    }

    // Its exit status, or minus its signal.
    static int InChild(const std::function<int()>& run) {
        const pid_t child = fork();
        if (child == 0) _exit(run());
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    int LaunchInChild(int operation) {
        return InChild([&] { return LaunchBroken(operation); });
    }

    Status InstallBroken(int operation) try {
        Launch();
        file_faults::Arm(GetParam(), operation);
        EXPECT_EQ(Run("updater:DownloadSonApp('zoo', 2)"), "fail zoo");
        return file_faults::HasStruck() ? Struck : Untouched;
    } catch (const std::exception&) {
        return Stuck;
    }

    // An install that fails for want of room must say so.
    Status InstallOnAFullDisk(int operation) try {
        Launch();
        file_faults::Arm(Kind::FailFromThenOn, operation);
        const std::string reports = Run("updater:DownloadSonApp('zoo', 1)");
        if (!file_faults::HasStruck()) return Untouched;
        if (reports == "fail zoo" && !Eval<bool>("updater.writeProblem == WriteProblem.NoRoom")) return Untold;
        return Struck;
    } catch (const std::exception&) {
        return Stuck;
    }

    // Whatever fails, the player must get whole content or a message.
    Status LaunchBroken(int operation) try {
        Open("");
        file_faults::Arm(GetParam(), operation);
        Await([this] { return IsAtHome() || IsShown("Failure"); });
        if (app->SceneName() == "home" && !wholeEditions.contains(RunningEdition())) return RanAMixture;
        return file_faults::HasStruck() ? Struck : Untouched;
    } catch (const std::exception&) {
        return Stuck;
    }

    void ExpectTheFilesOf(const std::string& package) {
        const std::string list = ReadTextFile(work / (package + "/mainapp.txt"));
        EXPECT_EQ(ReadTextFile(Writable("mainapp.txt")), list);
        for (const ListedFile& file : ParseFileList(list)) {
            EXPECT_EQ(ReadFile(Writable(file.path)), ReadFile(work / (package + "/" + file.path))) << file.path;
        }
        EXPECT_EQ(ReadTextFile(Writable(playersRecord)), "my slime");
    }

    const std::set<std::string> wholeEditions{"script old, record old", "script new, record new"};
};

using testing::Gt;
using testing::Pair;

TEST_P(FileFaultTest, AFirstRunIsMadeGood) {
    EXPECT_THAT(BreakEachOperation(), ElementsAre(Pair("script old, record old", Gt(50))));
}

TEST_P(FileFaultTest, AnUpdateIsWhollyOldOrWhollyNew) {
    Launch();
    WriteEdition("new");
    Publish();
    const Nginx nginx(tree);
    options.contentServer = nginx.Url();
    EXPECT_THAT(BreakEachOperation(),
                ElementsAre(Pair("script new, record new", Gt(2)), Pair("script old, record old", Gt(10))));
}

// However it fails, or dies, it takes away its zips, temporaries and the folders it made.
TEST_P(FileFaultTest, AnInstallThatIsBrokenOffLeavesTheNextOneACleanStart) {
    // Version 2 has a folder that version 1 lacks, and a list that names a file more than its zips hold: they are all
    // unpacked before its install fails.
    WriteZoo(2, "two");
    WriteContent("apps/zoo/raw/zooraw/two/only.txt", "two");
    Publish();
    const std::string two = tree + "/android/test/2/";
    fs::copy(tree + "/android/test/1", two, fs::copy_options::recursive);
    const std::string list = ReadTextFile(two + "zoo.txt") + "zooraw/missing.txt|" + Md5Hex(AsBytes("none")) + "\n";
    WriteTextFile(two + "zoo.txt", list);
    WriteTextFile(two + "zoo.txt.txt", fmt::format("{}|{}", Md5Hex(AsBytes(list)), list.size()));
    fs::remove_all(work / "content/apps/zoo/raw/zooraw/two");
    WriteZoo(2, "one");
    Publish();
    const Nginx nginx(tree);
    options.contentServer = nginx.Url();
    Launch();
    EXPECT_GT(BreakEachOperationOfAnInstall(), 20);
}

// Each of its operations once begins a full disk.
class FullDiskTest : public FileFaultTest {};

TEST_F(FullDiskTest, AnInstallTellsTheScript) {
    WriteZoo(2, "one");
    Publish();
    const Nginx nginx(tree);
    options.contentServer = nginx.Url();
    EXPECT_GT(FillTheDiskAtEachOperationOfAnInstall(), 20);
}

constexpr const char* kindNames[] = {"FailOnce", "DiskFull", "Kill"};
INSTANTIATE_TEST_SUITE_P(, FileFaultTest, testing::Values(Kind::FailOnce, Kind::FailFromThenOn, Kind::Kill),
                         [](const auto& test) { return kindNames[test.index]; });

}  // namespace
}  // namespace vantro
