/*
 * Tests the clean-up that deletes the files of slimes missing from the user's list. The first test
 * writes the same files for a listed and an unlisted slime, varies the list, and compares what is
 * left with the names that should stay. A missing list counts as an empty one, whereas a list that
 * is present but unreadable keeps both slimes. The second test puts a disk in the way that refuses
 * to delete icons.
 */
#include "slime/collection/unlisted_slime_files.h"

#include <filesystem>

#include "core/util/storage_paths.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "slime/collection/user_slime_list.h"
#include "support/engine_test.h"
#include "support/passing_disk.h"

namespace vantro {
namespace {

constexpr char listed[] = "__user_1$2-1-0$kept$1@a2VwdA==";
constexpr char unlisted[] = "__user_2$2-1-0$cut$1@Y3V0";

class UnlistedSlimeFilesTest : public EngineTest {
protected:
    static std::vector<std::string> FilesOf(const std::string& name) {
        return {GetPersistentDataPath4SlimeIcon(name), GetPersistentDataPath4SlimeJson(name),
                GetPersistentDataPath4SlimeData(name)};
    }

    static std::vector<std::string> Names(const std::vector<SlimeElementData>& entries) {
        std::vector<std::string> names;
        for (const SlimeElementData& entry : entries) names.push_back(entry.elementName);
        return names;
    }

    // Besides the two slimes' files: what belongs to the app and its sub-apps, and what is no slime's file.
    const std::vector<std::string> others = {
        GetPersistentDataPath4SlimeIcon("Glossy"),
        GetPersistentDataPath4SlimeJson("Glossy"),
        GetPersistentDataPath4SlimeData("Glossy"),
        Service<Folders>().writable + "/zoo/Icons/" + unlisted + ".jpg",
        Service<Folders>().writable + "/zooraw/glimvatraw/SlimeDatas/" + unlisted + ".json",
        Service<Folders>().writable + "/" + unlisted + ".json",
        Service<Folders>().writable + "/Icons/" + unlisted + ".png",
        GetPersistentDataPath4SlimeJson(unlisted) + ".damaged",
    };
};

// The list is what a save commits: read whole, it decides what stays. A list that cannot be read decides nothing, and
// the names of the records stand in for it, as before.
TEST_F(UnlistedSlimeFilesTest, OnlyTheSlimesThatTheListNamesAreKept) {
    const std::string list = GetPersistentDataPathUserJson();
    // Doubled braces come out of fmt as single ones. Cut to 40 characters, the text ends inside
    // the name: 31 come before it, which leaves `__user_1$`.
    const std::string listsKept = fmt::format(R"({{"dataList": [{{"elementName": "{}"}}]}})", listed);
    const struct {
        const char* what;
        // Runs after the slimes' files are written and puts the list, or whatever takes its place,
        // on the disk.
        std::function<void()> layOut;
        std::vector<std::string> kept;
    } cases[] = {
        {"a list", [&] { WriteTextFile(list, listsKept); }, {listed}},
        {"an empty list", [&] { WriteTextFile(list, R"({"dataList": []})"); }, {}},
        {"no list", [] {}, {}},
        {"an empty file", [&] { WriteTextFile(list, ""); }, {listed, unlisted}},
        {"a list cut short", [&] { WriteTextFile(list, listsKept.substr(0, 40)); }, {listed, unlisted}},
        {"a folder", [&] { CreateFolder(list); }, {listed, unlisted}},
        {"a broken link",
         [&] {
             // A link can be made only in a folder that exists. Its target is not created, so the
             // path is there but opens nothing, and must not pass for a missing list.
             CreateFolder(std::filesystem::path(list).parent_path());
             std::filesystem::create_symlink(list + ".gone", list);
         },
         {listed, unlisted}},
    };
    for (const auto& [what, layOut, kept] : cases) {
        SCOPED_TRACE(what);
        // Clears what the last case left, including a folder or link at the list's path.
        std::filesystem::remove_all(Service<Folders>().writable);
        for (const char* name : {listed, unlisted}) {
            for (const std::string& path : FilesOf(name)) WriteTextFile(path, "{}");
        }
        // Five of these bear the unlisted name in full and three lie where slimes' files do, so
        // neither the name nor the place may decide alone.
        for (const std::string& path : others) WriteTextFile(path, "{}");
        // A folder under a record's name is no file to delete, although no list names this slime.
        CreateFolder(GetPersistentDataPath4SlimeJson("__user_3"));
        layOut();
        const std::vector<std::string> shelved = Names(user_slime_list::Read());

        RemoveUnlistedSlimeFiles();
        for (const char* name : {listed, unlisted}) {
            const bool stays = std::ranges::find(kept, name) != kept.end();
            for (const std::string& path : FilesOf(name)) EXPECT_EQ(FileExists(path), stays) << path;
        }
        for (const std::string& path : others) EXPECT_TRUE(FileExists(path)) << path;
        EXPECT_TRUE(FolderExists(GetPersistentDataPath4SlimeJson("__user_3")));
        // Both slimes stay when the list is unreadable. The names that Read then gives must be the
        // same after the removal as before it.
        if (kept.size() == 2) {
            EXPECT_EQ(Names(user_slime_list::Read()), shelved);
        }
    }
}

// A start must not fail for a file that cannot be deleted: it is left, and the others go all the same.
TEST_F(UnlistedSlimeFilesTest, AFileThatCannotBeDeletedIsLeft) {
    class RefusingIcons final : public PassingDisk {
    protected:
        bool UnlinkOnly(const std::string& path) override {
            if (!path.ends_with(".jpg")) return PassingDisk::UnlinkOnly(path);
            // Set before the failure is returned, as the log is expected to give the system's text
            // for EPERM. Paths without this ending go on to PassingDisk.
            errno = EPERM;
            return false;
        }

    private:
        // The test does no more with the disk than construct it, so this member is what puts it to
        // use.
        DiskSwap swap_ = UseDisk(*this);
    };
    for (const std::string& path : FilesOf(unlisted)) WriteTextFile(path, "{}");
    const RefusingIcons disk;

    RemoveUnlistedSlimeFiles();
    // One file is left, the icon: its refusal did not keep the other two from going.
    EXPECT_THAT(ListFiles(Service<Folders>().writable), ElementsAre(HasSubstr("Icons/")));
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("Operation not permitted")));
}

}  // namespace
}  // namespace vantro
