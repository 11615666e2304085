/*
 * Checks where files are looked for, how scripts read and write them, and what a reset of the app
 * deletes. Two roots matter: the writable folder, which holds the player's files, and the packaged
 * one, which the lookup tests point at a folder that starts without files. The reset tests fill
 * the data folder, call ResetApp and look at what is left on disk and in the services.
 */
#include "engine/io/files.h"

#include <filesystem>

#include "core/lua/app_const.h"
#include "core/services/sqlite.h"
#include "core/util/local_files.h"
#include "core/util/storage_paths.h"
#include "engine/base/profile.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "support/lua.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

class FilesTest : public EngineTest {
protected:
    void UseEmptyPackage() { Service<Folders>().packaged = packaged; }

    const std::string writable = dataFolder / "files";
    const std::string packaged = dataFolder / "package";
};

TEST_F(FilesTest, TheWritableCopyComesFirstExceptInEditMode) {
    UseEmptyPackage();
    // A name without an extension that matches no file gives an empty path and a log entry. With
    // an extension, the packaged path comes back even though nothing is there.
    EXPECT_EQ(CheckPicturePath("a"), "");
    EXPECT_THAT(TakeLog(), ElementsAre("can not find picture!!!!path====/a"));
    EXPECT_EQ(CheckPicturePath("a.png"), packaged + "/a.png");
    // The list runs from the weakest place to the strongest. Earlier files stay, so each new one
    // has to win over all before it: writable beats packaged, and within a folder .jpg beats .png.
    for (const std::string& better :
         {packaged + "/a.png", packaged + "/a.jpg", writable + "/a.png", writable + "/a.jpg"}) {
        WriteTextFile(better, "");
        EXPECT_EQ(CheckPicturePath("/a"), better);
    }
    EXPECT_EQ(CheckFileName("a.png"), writable + "/a.png");

    // In the editor's edit mode the packaged path is chosen although writable/a.png still exists
    // from the loop.
    Service<Profile>().platform = Platform::Editor;
    Service<AppConst>().editMode = true;
    EXPECT_EQ(CheckFileName("a.png"), packaged + "/a.png");
}

TEST_F(FilesTest, IconsAreFoundInTheirFolderOnAndroidToo) {
    UseEmptyPackage();
    // The widths 8 and 16 tell which file was loaded. The files are written before the platform
    // changes to Android.
    SaveIcon(GetStreamingAssetsPath4SlimeIcon("Mint"), *Create<Texture2D>(8, 4));
    SaveIcon(GetPersistentDataPath4SlimeIcon("__user_1"), *Create<Texture2D>(16, 4));
    WriteTextFile(GetPersistentDataPath4SlimeIcon("__user_2"), "no picture");

    Service<Profile>().platform = Platform::Android;
    EXPECT_EQ(GetSlimeIconTexture("__user_1")->Width(), 16);
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_EQ(GetSlimeIconTexture("Mint")->Width(), 8);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Error loading icon file - jar:file://")));
    for (const char* name : {"__user_2", "Missing"}) {
        EXPECT_FALSE(GetSlimeIconTexture(name));
        EXPECT_THAT(TakeLog(), Contains(HasSubstr("加载Icon Texture 失败 - ")));
    }
}

TEST_F(FilesTest, ScriptsWriteReadAndCopy) {
    // The "%41" must stay as it is in the file name and not be decoded to "A". Writing fails until
    // CheckDirectory has made the folder that the path lies in. The byte order mark is dropped
    // when read as text but counted as bytes: 3 + 4 = 7. CopyTo moves blocks of 16384, so 40000
    // bytes arrive as 16384 + 16384 + 7232, and the empty read at the end is not written.
    RunLua(R"(
        local path = GameUtils.GetPersistentDataPath4SlimeJson("a%41 b")
        assert(GameUtils.ReadWWWFromFile(path).error and GameUtils.ReadTextFromFile(path) == "")
        assert(not pcall(GameUtils.WriteAllTextToFile, path, ""))
        assert(not pcall(GameUtils.SaveIcon, path, GameUtils.LoadTexture2D("")))
        GameUtils.CheckDirectory(path)
        GameUtils.WriteAllTextToFile(path, "\239\187\191text")
        assert(GameUtils.ReadTextFromFile(path) == "text" and #GameUtils.ReadByteArrayFromFile(path) == 7)
        assert(GameUtils.ReadTextureFromFile(path) == nil and GameUtils.LoadTexture2D("text").width == 2)

        local input, output = {left = 40000}, {}
        function input:read(count)
            count = math.min(count, self.left)
            self.left = self.left - count
            return ("x"):rep(count)
        end
        function output:write(bytes) table.insert(self, #bytes) end
        GameUtils.CopyTo(input, output)
        assert(table.concat(output, " ") == "16384 16384 7232"))");
    EXPECT_TRUE(FileExists(writable + "/glimvatraw/SlimeDatas/a%41 b.json"));
    EXPECT_THAT(LuaError("GameUtils.CopyTo(nil, {})"), HasSubstr("read"));
}

TEST_F(FilesTest, ResetAppWipesThePlayersDataAndNothingElse) {
    const TemporaryFolder outside;
    // These must survive: a folder reached only through links, the cache, and files in subfolders
    // of tmp. Only files directly in tmp are deleted.
    const std::string kept[] = {outside / "precious", dataFolder / "cache/a", dataFolder / "tmp/folder/a"};
    for (const std::string& path : kept) WriteTextFile(path, "");
    for (const char* path : {"files/a", "files/deep/er/b", "tmp/c"}) WriteTextFile(dataFolder / path, "");
    // Deleting must remove the links themselves and not follow them into the outside folder.
    for (const char* link : {"files/link", "files/deep/link"})
        fs::create_directory_symlink(outside.Path(), dataFolder / link);
    Service<Preferences>().SetInt("level", 3);
    SQLite::Instance().SetValue("game", "level", 3);

    ResetApp();
    // This comes before the database is used again, because using it puts data.db back into this
    // folder.
    EXPECT_TRUE(fs::is_empty(writable));
    EXPECT_FALSE(FileExists(dataFolder / "tmp/c"));
    for (const std::string& path : kept) EXPECT_TRUE(FileExists(path)) << path;
    EXPECT_FALSE(Service<Preferences>().HasKey("level"));

    EXPECT_FALSE(SQLite::Instance().ContainKey("game", "level"));
    // A connection still tied to the deleted database file would lose this value at the restart.
    SQLite::Instance().SetValue("game", "level", 1);
    Restart();
    EXPECT_EQ(SQLite::Instance().GetValue("game", "level", 0), 1);
}

// The list of the player's slimes goes first, so a reset that cannot delete it must leave what it names.
TEST_F(FilesTest, AResetThatCannotDeleteTheListOfSlimesKeepsTheirFiles) {
    const std::string record = GetPersistentDataPath4SlimeJson("__user_1");
    WriteTextFile(record, "{}");
    // A folder in its place cannot be deleted as a file.
    CreateFolder(GetPersistentDataPathUserJson() + "/in the way");

    ResetApp();
    EXPECT_TRUE(FileExists(record));
    // The failure is logged, not thrown, so ResetApp returns normally.
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("Unable to delete path: " + GetPersistentDataPathUserJson())));
}

}  // namespace
}  // namespace vantro
