// A script that deletes a folder of the player's leaves each file in it whole or gone and all else as it was, and
// once anything written after it is on the disk, the folder is gone for good.
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "power_cut/state_check.h"
#include "support/lua.h"

namespace vantro {
namespace {

constexpr char beside[] = "files/player/beside.txt";
constexpr char deleted[] = "files/player/saves";
constexpr char afterDeleting[] = "files/written after deleting";

class ScriptFilesPowerCutTest : public EngineTest {
protected:
    ScriptFilesPowerCutTest() {
        SetGlobal("writable", Service<Folders>().writable);
        RunLua(R"(
            Util = Halvork.Util
            Util.WriteBytes(writable .. "/player/beside.txt", "beside")
            Util.WriteBytes(writable .. "/player/saves/slot 1.json", "{}")
            for _, name in ipairs({"a", "b"}) do
                Util.WriteBytes(writable .. "/player/saves/pictures/" .. name .. ".png", name)
            end
            Util.WriteBytes(writable .. "/player/saves/empty/none", "")
            Util.DeleteFile(writable .. "/player/saves/empty/none"))");
    }

    // As the script's next write would follow.
    static void DeleteAndWriteOn() {
        RunLua(R"(
            Util.DeleteDirectory(writable .. "/player/saves", true)
            Util.WriteFileText(writable .. "/written after deleting", ""))");
    }

    // The scripts' own files have nothing of ours to open them, so each state is looked at as it is.
    void CheckEveryState(StateCheck& check) {
        check.Check([] {}, [&] { return Problems(check); });
    }

    std::vector<std::string> Problems(const StateCheck& check) const {
        std::vector<std::string> problems;
        for (const auto& [path, bytes] : check.Before().files) {
            if (const std::optional<std::string> problem = check.OldOrNew(path)) problems.push_back(*problem);
        }
        if (!FileExists(dataFolder / beside)) problems.emplace_back("The file beside the folder has vanished");
        if (FileExists(dataFolder / afterDeleting) && FolderExists(dataFolder / deleted)) {
            problems.emplace_back("The folder has outlived its deletion");
        }
        return problems;
    }
};

TEST_F(ScriptFilesPowerCutTest, AFolderThatAScriptDeletesGoesFileByFileAndThenForGood) {
    StateCheck check(dataFolder.Path());
    DeleteAndWriteOn();
    check.ExpectWholeInEachState([] {}, [&] { return Problems(check); }, 5);
}

TEST_F(ScriptFilesPowerCutTest, WithoutFolderFlushesADeletedFolderCanComeBack) {
    StateCheck check(dataFolder.Path());
    check.Disk().forgetFolderFlushes = true;
    DeleteAndWriteOn();
    CheckEveryState(check);
    EXPECT_THAT(check.FirstProblems(), HasSubstr("The folder has outlived its deletion"));
}

}  // namespace
}  // namespace vantro
