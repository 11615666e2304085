/*
 * Builds a small content tree in a temporary folder, runs the slime-pack program on it as a child
 * process, and checks the files it writes and the errors it prints. The fixture writes the tree
 * before each test, and its pack helpers turn a run into a string that is empty on success, so a
 * failure shows the program's own words. Tests then edit the tree and pack again; output stays in
 * place between the runs of one test unless that test removes it, which is what the repacking
 * checks rest on.
 */
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/text_asset.h"
#include "engine/base/digest.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// A recipe stands in the content for a file to be generated: Bold.ttf.recipe comes out as
// resources/Bold.ttf, without the suffix.
constexpr char fontRecipe[] = R"({"generator": "system_font", "file": "Quicksand-Bold.ttf", "package": "quicksand"})";

// Keys are paths relative to the folder, so two folders compare equal only if both their file
// names and their bytes agree.
FileSet ReadFolder(const std::string& folder) {
    FileSet files;
    for (const std::string& path : ListFiles(folder)) files[path] = ReadFile(folder + "/" + path);
    return files;
}

class PackTest : public EngineTest {
protected:
    PackTest() {
        // Each file's text is its own path, which lets a test tell the source of a packed asset.
        // The swap file under lua/ has to be passed over, since another file there that is no
        // script, like Notes.txt below, fails the pack.
        for (const char* path :
             {"content/scenes/home.json", "content/lua/Root.lua", "content/lua/Game/Panels/Home.lua",
              "content/raw/toyraw/a.json", "content/bundles/toy/base/Deep/a.txt", "content/lua/.Root.lua.swp",
              "examples/demo/scenes/demo.json", "examples/demo/README.md"}) {
            WriteTextFile(work / path, path);
        }
        WriteTextFile(work / "content/config.json", "{}");
        // These two templates make a chain: "all" names "icons", and "icons" names "base". "all"
        // also names itself, which must not show up as a dependency.
        WriteTextFile(work / "content/bundles/toy/all/a.template", R"({"target": "@icons:b", "own": "all:a"})");
        WriteTextFile(work / "content/bundles/toy/icons/b.template", R"({"text": "base:a"})");
        WriteTextFile(work / "content/resources/Bold.ttf.recipe", fontRecipe);
    }

    // What the program said, if it failed.
    std::string Pack(const std::string& output = "package", const std::string& timeZone = "UTC") {
        // Going through env sets the time zone for the child alone and leaves the test process as
        // it is.
        return Run({"env", "TZ=" + timeZone, BuildPath("bin/slime-pack"), "--content", work / "content", "--examples",
                    work / "examples", "--output", work / output});
    }
    // Unlike Pack, this leaves out the examples and asks for the server's tree as well, so the
    // checks on an update and on the player's files apply.
    std::string PackWithServerTree() {
        return Run({BuildPath("bin/slime-pack"), "--content", work / "content", "--output", work / "package",
                    "--server-tree", work / "server"});
    }
    std::string Run(const std::vector<std::string>& command) {
        Process pack(command);
        // The prefix keeps a failure apart from success even when the program printed nothing.
        return pack.Wait() == 0 ? "" : "failed: " + pack.Errors();
    }
    // Reads a bundle from the default output folder, so Pack must have run with its default output
    // first.
    Ref<AssetBundle> Bundle(const std::string& path) {
        return AssetBundle::LoadFromMemory(ReadFile(work / ("package/" + path)));
    }

    TemporaryFolder work;
};

TEST_F(PackTest, LaysOutThePackagedFolder) {
    ASSERT_EQ(Pack(), "");
    // The whole list has to match, so an extra file fails too: the example's scene is merged into
    // scenes/, while its README.md stays out. Home.lua's folder Game/Panels gives the lower-case
    // bundle name lua_game_panels.
    EXPECT_THAT(ListFiles(work / "package"),
                ElementsAre("config.json", "holdings.json", "lua.zip", "lua/lua.vantro3d",
                            "lua/lua_game_panels.vantro3d", "mainapp.txt", "mainapp.zip", "mainappraw.zip",
                            "resources/Bold.ttf", "scenes/demo.json", "scenes/home.json", "toy/all.vantro3d",
                            "toy/base.vantro3d", "toy/icons.vantro3d", "toy/toy", "toyraw/a.json"));
    // The recipe itself is under a hundred bytes long, so this size tells a real font from a
    // copied recipe.
    EXPECT_GT(fs::file_size(work / "package/resources/Bold.ttf"), 10000);
    EXPECT_EQ(Bundle("lua/lua_game_panels.vantro3d")->LoadAsset<TextAsset>("Home.lua.bytes")->Text(),
              "content/lua/Game/Panels/Home.lua");
    const auto manifest = Bundle("toy/toy")->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    // Dependencies are followed all the way: "all" names only "icons", and gets "base" through it.
    EXPECT_THAT(manifest->GetAllDependencies("all.vantro3d"), ElementsAre("base.vantro3d", "icons.vantro3d"));
    EXPECT_THAT(manifest->GetAllDependencies("base.vantro3d"), IsEmpty());
}

TEST_F(PackTest, TheZipsUnpackToWhatTheListSays) {
    ASSERT_EQ(Pack(), "");
    for (const std::string zip : {"lua.zip", "mainapp.zip", "mainappraw.zip"}) {
        // All three archives go into one folder, since the list covers their contents together.
        ExtractZip(work / ("package/" + zip), work / "unpacked");
    }
    std::string list;
    for (const auto& [path, bytes] : ReadFolder(work / "unpacked")) {
        // The list has one line for each file, path|MD5, in the order of the paths. Hashing the
        // packaged copy while comparing it with the unpacked bytes ties list, archive and package
        // to one another.
        list += path + "|" + Md5Hex(ReadFile(work / ("package/" + path))) + "\n";
        EXPECT_EQ(bytes, ReadFile(work / ("package/" + path))) << path;
    }
    EXPECT_EQ(ReadTextFile(work / "package/mainapp.txt"), list);
    // Without a count, an empty folder and an empty list would agree and pass.
    EXPECT_EQ(ListFiles(work / "unpacked").size(), 7);
}

TEST_F(PackTest, RepackingGivesTheBytesOfAFreshPackAndTouchesOnlyWhatChanged) {
    ASSERT_EQ(Pack(), "");
    const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Backdating the file makes a needless rewrite visible, as that would give it a current time.
    fs::last_write_time(work / "package/toy/all.vantro3d", longAgo);
    WriteTextFile(work / "package/mine.txt", "not the packer's");
    WriteTextFile(work / "content/lua/Root.lua", "edited");
    fs::remove_all(work / "content/raw");
    ASSERT_EQ(Pack(), "");
    EXPECT_EQ(fs::last_write_time(work / "package/toy/all.vantro3d"), longAgo);
    // Output whose source is gone must go too, along with its folder.
    EXPECT_FALSE(FolderExists(work / "package/toyraw"));
    // remove() returns true only if the file was there, so this checks that the packer spared it
    // and also clears it away before the folders are compared.
    EXPECT_TRUE(fs::remove(work / "package/mine.txt"));

    // JST-9 is nine hours ahead of UTC, so equal bytes mean that no local time gets into the
    // package, not even into the archives' entries.
    ASSERT_EQ(Pack("fresh", "JST-9"), "");
    EXPECT_TRUE(ReadFolder(work / "fresh") == ReadFolder(work / "package"));
}

// A slime shows white, with a flat icon, where the package lacks what it needs: an update cannot bring that.
TEST_F(PackTest, AnUpdateMayNeedNoTextureOrIconThatThePackageOfItsVersionLacks) {
    const std::string slimes = "content/raw/glimvatraw/SlimeDatas/";
    const std::string lists = "content/raw/glimvatraw/Configs/";
    // Doubled braces are literal ones to fmt; the single pair takes the texture's name.
    const auto record = [](const std::string& texture) {
        return fmt::format(R"({{"slimeMat1": {{"name": "Clear", "mainTx": "{}", "normalTx": ""}}}})", texture);
    };
    // The names are spliced in as raw JSON, so one string may hold several objects parted by
    // commas.
    const auto list = [](const std::string& names) { return fmt::format(R"({{"dataList": [{}]}})", names); };
    const auto decorations = [](const std::string& name, const std::string& texture) {
        return fmt::format(
            R"({{"elementName": "{}", "decoData": [{{"childData": [{{"name": "Bead", "mainTx": "{}"}}]}}]}})", name,
            texture);
    };
    const Files before{{slimes + "old.json", record("Old")},
                       {"content/resources/Textures/Old.png", "old"},
                       {lists + "SlimeListConfig.json", list(R"({"elementName": "old"})")},
                       {lists + "DecorationListConfig.json", list(decorations("dots", "Old"))}};
    for (const auto& [path, text] : before) WriteTextFile(work / path, text);
    ASSERT_EQ(Pack(), "");
    // Holdings name a texture by its lower-case path under resources without the extension, and an
    // icon by the elementName of an entry in either list.
    const Json held = ParseJson(R"({"textures": ["textures/old"], "icons": ["dots", "old"]})");
    EXPECT_EQ(ParseJson(ReadTextFile(work / "package/holdings.json")), held);
    // The lock file is keyed by package version, and a config without a wrapVersion counts as
    // version 0. It lies in content/, so it outlives the build folders.
    EXPECT_EQ(ParseJson(ReadTextFile(work / "content/holdings.lock.json")), Json({{"0", held}}));

    const Files newTexture{{"content/resources/Textures/Mint.png", "mint"}};
    const Files newSlime{{slimes + "mint.json", record("Mint")},
                         {lists + "SlimeListConfig.json", list(R"({"elementName": "old"}, {"elementName": "mint"})")}};
    // insert() keeps the entry that is already there if both maps have a path, so the first
    // argument would win.
    const auto with = [](Files files, const Files& more) {
        files.insert(more.begin(), more.end());
        return files;
    };
    // An empty message means the pack must succeed. Adding Mint.png to content/resources does not
    // help a slime, because the package of version 0 lacks it, while the same picture under
    // content/raw passes. Raising wrapVersion to 2 lets the new slime and its texture through.
    const std::pair<Files, std::string> cases[] = {
        {{}, ""},
        {with(newSlime, newTexture), R"(the slime "mint" needs the texture "Mint" and an icon)"},
        {with({{slimes + "old.json", record("Mint")}}, newTexture), R"(the slime "old" needs the texture "Mint")"},
        {{{lists + "DecorationListConfig.json", list(decorations("dots", "Old") + "," + decorations("beads", "Old"))}},
         R"(the decorations "beads" needs an icon)"},
        {{{lists + "DecorationListConfig.json", list(decorations("dots", "Gone"))}},
         R"(the decorations "dots" needs the texture "Gone")"},
        {{{"content/apps/zoo/bundles/zoo/a/a.txt", "a"},
          {"content/apps/zoo/raw/zooraw/SlimeDatas/zoo.json", record("X")}},
         R"(the slime "zoo" needs the texture "X")"},
        {{{slimes + "old.json", record("glimvatraw/Mint")}, {"content/raw/glimvatraw/Mint.png", "mint"}}, ""},
        {with(newSlime,
              {{"content/resources/Textures/Mint.png", "mint"}, {"content/config.json", R"({"wrapVersion": 2})"}}),
         ""}};
    for (const auto& [change, message] : cases) {
        SCOPED_TRACE(message);
        for (const auto& [path, text] : change) WriteTextFile(work / path, text);
        // As on a fresh clone, which has content/ and no build folder; and a second build must not forget either.
        for (int build = 0; build < 2; ++build) {
            // With both folders gone, the lock file in content/ is all that still tells what
            // version 0 held.
            fs::remove_all(work / "package");
            fs::remove_all(work / "package.cache");
            const std::string said = PackWithServerTree();
            if (message.empty()) {
                EXPECT_EQ(said, "");
            } else {
                EXPECT_THAT(said, HasSubstr("the package of version 0 does not hold what the update needs"));
                // The line breaks make the message a whole line, so a complaint that went on with
                // "and an icon" would not match one about a texture alone.
                EXPECT_THAT(said, HasSubstr("\n  " + message + "\n"));
            }
        }
        // Removal comes first because a change may have overwritten one of the files in `before`;
        // the other order would delete what was just restored.
        for (const auto& [path, text] : change) fs::remove(work / path);
        for (const auto& [path, text] : before) WriteTextFile(work / path, text);
        WriteTextFile(work / "content/config.json", "{}");
    }
}

// The package's files are unpacked over the writable folder, and an update's are moved into it: neither may replace
// what playing made there.
TEST_F(PackTest, RefusesToPublishThePlayersFiles) {
    // Paths are relative to content/, each with the reason the packer must give. An app's raw
    // folder is held to the same rules as the main one.
    const std::pair<std::string, std::string> players[] = {
        {"raw/glimvatraw/Configs/SlimeListConfig_User.json", "the list of the player's slimes"},
        {"raw/toyraw/SlimeListConfig_User.json", "the list of the player's slimes"},
        {"raw/Slimes/__user_abc.slm", "a file of the player's slimes"},
        {"raw/Slimes/abc.slm", "a file of the player's slimes"},
        {"raw/Icons/__user_abc.jpg", "a file of the player's slimes"},
        {"raw/toyraw/__user_abc.json", "a file of the player's slimes"},
        {"raw/preferences.json", "the player's preferences"},
        {"raw/data.db", "the scripts' key-value store"},
        {"raw/data.db-journal", "the scripts' key-value store"},
        {"apps/zoo/raw/data.db-wal", "the scripts' key-value store"},
        {"apps/zoo/raw/zooraw/SlimeListConfig_User.json", "the list of the player's slimes"}};
    // Near misses that must pass: the same names one folder deeper, and a name that merely begins
    // like data.db. The last file gives the app zoo the bundle it cannot do without.
    const char* content[] = {"raw/toyraw/Slimes/abc.slm", "raw/toyraw/preferences.json", "raw/toyraw/data.db",
                             "raw/database.db", "apps/zoo/bundles/zoo/a/a.txt"};
    for (const char* path : content) WriteTextFile(work / ("content/" + std::string(path)), "content");
    for (const auto& [path, why] : players) WriteTextFile(work / ("content/" + path), "the player's");

    const std::string said = PackWithServerTree();
    EXPECT_THAT(said, HasSubstr("would replace files of the player's"));
    // One run has to report every file at fault, not just the first.
    for (const auto& [path, why] : players) EXPECT_THAT(said, HasSubstr("\n  " + path + ": " + why)) << path;
    for (const char* path : content) EXPECT_THAT(said, Not(HasSubstr(std::string(path) + ":")));
    // A refusal must come before anything is written for the server.
    EXPECT_FALSE(FolderExists(work / "server"));

    // The near misses are still there for this run, so its success proves them allowed.
    for (const auto& [path, why] : players) fs::remove(work / ("content/" + path));
    EXPECT_EQ(PackWithServerTree(), "");
}

TEST_F(PackTest, NamesTheFileAtFault) {
    // Path, text and expected message. home.json clashes with the scene in content/, and Bold.ttf
    // with what its recipe makes. The lock file fails both as broken JSON and as valid JSON of the
    // wrong shape.
    const std::array<std::string, 3> cases[] = {
        {"content/stray.txt", "", "stray.txt belongs in"},
        {"content/bundles/toy/loose.png", "", "bundles/toy/loose.png must be in a folder"},
        {"content/apps/zoo/raw/zooraw/a.txt", "", "apps/zoo needs a bundle in bundles/zoo/"},
        {"content/apps/zoo/scenes/a.json", "", "apps/zoo/scenes/a.json belongs in"},
        {"content/lua/Notes.txt", "", "lua/Notes.txt is no script"},
        {"examples/demo/scenes/home.json", "", "scenes/home.json is there twice"},
        {"content/resources/Bold.ttf", "", "resources/Bold.ttf is there twice"},
        {"content/raw/a.png.recipe", R"({"generator": "magic"})", "raw/a.png.recipe: there is no generator \"magic\""},
        {"content/raw/a.ttf.recipe", R"({"generator": "system_font", "file": 3})", "raw/a.ttf.recipe: \"file\""},
        {"content/holdings.lock.json", "{", "content/holdings.lock.json: "},
        {"content/holdings.lock.json", R"({"0": []})", "content/holdings.lock.json: "}};
    for (const auto& [path, text, message] : cases) {
        WriteTextFile(work / path, text);
        EXPECT_THAT(Pack(), HasSubstr(message));
        // Each fault must be gone before the next case, or the pack could stop at the older one.
        fs::remove(work / path);
    }
}

}  // namespace
}  // namespace vantro
