/*
 * Checks saving the current slime as a new one, deleting it again, and saving into the package
 * from the editor. A save stores an icon and a record and enters the slime in the user's list. The
 * tests hold that list, read afresh by Labels, against the files counted by FilesOf. The two must
 * agree: a failed save leaves no new file, and a deletion that cannot read the list changes
 * nothing.
 */
#include "collection_test.h"
#include "core/util/util_files.h"
#include "engine/base/profile.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "slime/collection/user_slime_list.h"
#include "slime/records/resource_folders.h"

namespace vantro {
namespace {

class SlimeSavesTest : public CollectionTest {
protected:
    SlimeSavesTest() { slime.ChangeSlime(base); }

    CreateElement& SaveAs(const char* label) {
        Send("SaveAsNewSlime", label);
        return *slime.createElement;
    }

    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const SlimeElementData& entry : user_slime_list::Read()) labels.push_back(entry.elementReadName);
        return labels;
    }

    // Gives 0 to 2. A slime from Saved has a record but no icon and so counts 1.
    static int FilesOf(const CreateElement& element) {
        return FileExists(GetPersistentDataPath4SlimeIcon(element.Name())) +
               FileExists(GetPersistentDataPath4SlimeJson(element.Name()));
    }

    CreateElement& base = Saved("base", Record(0.5f));
};

TEST_F(SlimeSavesTest, ASavedSlimeIsItsOwnAndDeletingTakesNoOther) {
    const std::string baseUuid = slime.SlimeUUID();
    slime.physicsSpeed = 0.7f;
    CreateElement& first = SaveAs("../first");
    CreateElement& second = SaveAs("second");
    // The newest comes first. The label is text to show and may look like a path, since the files
    // go by the element's Name.
    EXPECT_THAT(Labels(), ElementsAre("second", "../first"));
    EXPECT_EQ(slime.GetSlimeUIFromUuid(first.elementData.slimeUUID), &first);
    EXPECT_EQ(base.elementData.slimeUUID, baseUuid);
    EXPECT_EQ(SlimeViewHelper::LoadSlimeData("base")->physicsSpeed, 0.5f);
    EXPECT_EQ(SlimeViewHelper::LoadSlimeData(first.Name())->physicsSpeed, 0.7f);

    Send("OnDeleteOk", first);
    EXPECT_THAT(Labels(), ElementsAre("second"));
    EXPECT_EQ(FilesOf(first), 0);
    EXPECT_EQ(FilesOf(second), 2);
}

// A name shows on one line and without controls, whether the player typed it or an edited list holds it.
TEST_F(SlimeSavesTest, ANameIsKeptOnOneLineWithoutControls) {
    const std::string list = GetPersistentDataPathUserJson();
    const auto stored = [&] { return FromJsonText<SlimeElementList>(ReadTextFile(list)); };
    // The line separator, the tab and U+0085 turn into spaces, while the control character at the
    // end is dropped.
    SaveAs("a\u2028b\tc\u0085d\x01");
    EXPECT_EQ(stored().dataList.at(0).elementReadName, "a b c d");

    SlimeElementList edited = stored();
    // Written past the save, so reading has to clean it: U+009F goes without a trace and the
    // paragraph separator becomes a space.
    edited.dataList.at(0).elementReadName = "e\u009Ff\u2029g";
    WriteTextFile(list, ToJsonText(edited));
    EXPECT_THAT(Labels(), ElementsAre("ef g"));
}

TEST_F(SlimeSavesTest, AFailedSaveLeavesNoFileAndKeepsTheSlimesName) {
    const std::string& folder = Service<Folders>().writable;
    const auto expectFailure = [&] {
        const auto files = ListFiles(folder);
        EXPECT_NE(ErrorOf([&] { SaveAs("lost"); }), "");
        EXPECT_EQ(slime.SlimeName(), "base");
        EXPECT_EQ(ListFiles(folder), files);
    };
    // A file in the folder's place keeps the icon from being stored.
    WriteTextFile(folder + "/Icons", "in the way of the folder");
    expectFailure();

    // Removes the first obstacle, so that the failure now comes from the list, whose path is taken
    // by a folder.
    DeleteFile(folder + "/Icons");
    CreateFolder(GetPersistentDataPathUserJson());
    expectFailure();
}

TEST_F(SlimeSavesTest, DeletingNeedsASoundListAndASoundName) {
    const std::string list = GetPersistentDataPathUserJson();
    // Nothing has been saved to the user's list yet, so base is not in it and keeps its record.
    EXPECT_NE(ErrorOf([&] { Send("OnDeleteOk", base); }), "");
    EXPECT_EQ(FilesOf(base), 1);

    CreateElement& mine = SaveAs("mine");
    // This name leads out of the slimes' folder towards the list, which must survive.
    EXPECT_NE(ErrorOf([&] { Send("OnDeleteOk", Element("../Configs/SlimeListConfig_User")); }), "");
    EXPECT_TRUE(FileExists(list));

    // An empty text, an array where an object belongs, and a list cut off inside a name.
    for (const char* damaged : {"", "[]", R"({"dataList": [{"elementName": "mi)"}) {
        WriteTextFile(list, damaged);
        EXPECT_NE(ErrorOf([&] { Send("OnDeleteOk", mine); }), "");
        EXPECT_EQ(ReadTextFile(list), damaged);
        EXPECT_EQ(FilesOf(mine), 2);
    }
}

TEST_F(SlimeSavesTest, AnAuthorsSaveGoesIntoThePackageAndIsListedOnce) {
    slime.RenderSlimeIcon();  // While the shaders are still at hand.
    const TemporaryFolder package;
    Service<Folders>().packaged = package.Path();
    Service<Profile>().platform = Platform::Editor;
    // Here base follows a semicolon and begins a longer word, and neither counts as its entry. The
    // last line has no line end, so one is added before the new entry.
    WriteTextFile(package / "SlimeList.txt", "old;base\r\nbaseless");

    // At low quality the save must write nothing, neither files nor an entry.
    Service<SlimeQuality>().renderQuality = RenderQuality::Low;
    Send("OnSave");
    EXPECT_THAT(ListFiles(package.Path()), ElementsAre("SlimeList.txt"));

    Service<SlimeQuality>().renderQuality = RenderQuality::High;
    Send("OnSave");
    Send("OnSave");
    EXPECT_THAT(ListFiles(package.Path()),
                ElementsAre("Icons/base.jpg", "SlimeList.txt", "glimvatraw/SlimeDatas/base.json"));
    EXPECT_EQ(ReadTextFile(package / "SlimeList.txt"), "old;base\r\nbaseless\nbase\n");
}

}  // namespace
}  // namespace vantro
