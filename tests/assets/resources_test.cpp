/*
 * Checks how assets are found by path, type and bundle, how long they live, and which errors
 * faulty ones give. Tests write loose files into a scratch package or build bundles in memory,
 * then load from them through the engine's own calls. Sounds of different lengths serve as
 * markers, so the length of the clip that a loaded template holds tells which file a name led to.
 */
#include "engine/assets/resources.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/io/files.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_manager.h"
#include "support/lua.h"
#include "support/scratch_package.h"

namespace vantro {
namespace {

// The clip is a reference as templates write it: "Pop" for a plain name, "comm:Pop" for one in a
// given bundle.
std::string Speaker(const std::string& clip) {
    return R"({"components": [{"type": "AudioSource", "clip": ")" + clip + R"("}]})";
}

class AssetsTest : public EngineTest {
protected:
    // Gives an empty handle, not an error, when the bytes are no bundle or the bundle is already
    // loaded.
    static Ref<AssetBundle> Open(const std::string& file) {
        return AssetBundle::LoadFromMemory(Bytes(file.begin(), file.end()));
    }
    static float ClipLength(GameObject& speaker) { return speaker.RequireComponent<AudioSource>().Clip()->Length(); }

    ScratchPackage package;
};

TEST_F(AssetsTest, ResourcesAreFoundByPathAndTypeAndNowhereElse) {
    package.Write("resources/Texts/Pop.txt", "pop");
    package.Write("resources/Texts/Pop.wav", ToneFile(0.5f));
    package.Write("resources/Texts/More/Bang.txt", "bang");
    package.Write("resources/TextsToo/Fizz.txt", "fizz");
    package.Write("outside.txt", "no");
    // Case does not matter in a path, and the type asked for decides between Pop.txt and Pop.wav.
    EXPECT_EQ(LoadResource<TextAsset>("texts/pop")->Text(), "pop");
    EXPECT_EQ(LoadResource<AudioClip>("Texts/Pop")->Name(), "Pop");
    // A bare name, a folder, a step upwards and an absolute path all find nothing.
    for (const std::string& path :
         {std::string("Pop"), std::string("Texts"), std::string("../outside"), package / "outside"}) {
        EXPECT_FALSE(LoadResource<TextAsset>(path)) << path;
    }
    EXPECT_FALSE(LoadResource<GameObject>("Texts/Pop"));
    // LoadAll goes into subfolders, skips the sound of the same name, and does not take TextsToo
    // for Texts. The results come in the order of their paths, so More/Bang precedes Pop.
    RunLua(R"(
        local all = VantroEngine.Resources.LoadAll("Texts", VantroEngine.TextAsset)
        assert(#all == 2 and all[1].text == "bang" and all[2] == VantroEngine.Resources.Load("Texts/Pop"))
    )");
}

TEST_F(AssetsTest, AResourceIsSharedUntilUnusedUnloadedOrDestroyed) {
    package.Write("resources/Pop.wav", ToneFile(0.5f));
    package.Write("resources/Speaker.template", Speaker("Pop"));
    // The second round can free what was held only by something the first one freed, such as a
    // template's clip.
    const auto sweptClipCount = [this] {
        for (int i = 0; i < 2; ++i) {
            UnloadUnusedAssets();
            Step();
        }
        return Service<ObjectStore>().Count(TypeOf<AudioClip>());
    };
    GameObject& speaker = Instantiate(*RequireResource<GameObject>("Speaker"));
    EXPECT_EQ(sweptClipCount(), 1);
    // Only the instance's source is left to count, while the clip stays because that instance uses
    // it.
    EXPECT_EQ(Service<ObjectStore>().Count(TypeOf<AudioSource>()), 1) << "the template is gone";
    EXPECT_EQ(speaker.RequireComponent<AudioSource>().Clip(), LoadResource<AudioClip>("Pop").Get());

    UnloadAsset(LoadResource<AudioClip>("Pop"));
    // Unloading makes the next load create a new clip, though the speaker goes on with the old
    // one.
    EXPECT_NE(speaker.RequireComponent<AudioSource>().Clip(), LoadResource<AudioClip>("Pop").Get());
    EXPECT_EQ(ClipLength(speaker), 0.5f) << "its user keeps it";

    DestroyImmediate(LoadResource<AudioClip>("Pop"));
    EXPECT_TRUE(LoadResource<AudioClip>("Pop"));
    Destroy(&speaker);
    // With the speaker destroyed, neither the clip it kept nor the one loaded later has a user.
    EXPECT_EQ(sweptClipCount(), 0);
}

TEST_F(AssetsTest, AFaultyResourceIsAnErrorThatNamesItsFile) {
    // The last template has itself as its target, which must end in an error and not in endless
    // loading.
    const std::array<std::string, 3> cases[] = {
        {"Broken", "{", "Invalid JSON"},
        {"Lacking", Speaker("Missing"), "there is no AudioClip \"Missing\""},
        {"Unloaded", Speaker("sounds:Pop"), "the bundle \"sounds\" is not loaded"},
        {"Circular", R"({"components": [{"type": "CallOnEvent", "target": "@Circular"}]})", "names itself"}};
    for (const auto& [name, text, message] : cases) package.Write("resources/" + name + ".template", text);
    for (const auto& [name, text, message] : cases) {
        // The message has to start with the file's name, whatever the fault inside it was.
        EXPECT_THAT(ErrorOf([&] { LoadResource<GameObject>(name); }),
                    testing::AllOf(testing::StartsWith(name + ".template: "), HasSubstr(message)));
    }
}

TEST_F(AssetsTest, ScenesAreOrderedByTheIndexAndThenByName) {
    package.Write("scenes/order.txt", "launch\nunwritten\nhome\n");
    for (const std::string name : {"home", "zoo", "launch", "art"}) {
        package.Write("scenes/" + name + ".json", R"({"objects": [{"name": "Lamp", "template": "Lamp"}]})");
    }
    package.Write("resources/Lamp.template", R"({"tag": "Prop"})");
    package.Write("config.json", R"({"objects": []})");
    // The names in order.txt come first, even "unwritten", which has no file; "art" and "zoo"
    // follow by name. Thus "home" has the index 2.
    EXPECT_THAT(Service<SceneLibrary>().SceneNames(), ElementsAre("launch", "unwritten", "home", "art", "zoo"));
    Service<SceneManager>().LoadSceneNow("home");
    EXPECT_EQ(Service<SceneManager>().ActiveBuildIndex(), 2);
    EXPECT_EQ(Service<Scene>().Require("Lamp").tag, "Prop");
    // config.json would pass for a scene by its content, so it is the path that gets refused.
    EXPECT_THAT(ErrorOf([] { Service<SceneLibrary>().ReadScene("../config"); }), HasSubstr("no scene"));
}

TEST_F(AssetsTest, ABundlesAssetNamesItsNeighboursOtherBundlesAndResources) {
    package.Write("resources/Pop.wav", ToneFile(1));
    package.Write("resources/Hum.wav", ToneFile(2));
    // The handle stays in scope because "comm:Pop" resolves only while that bundle is loaded.
    const Ref<AssetBundle> common = Open(BundleFile("mainapp/comm.vantro3d", {{"Pop.wav", ToneFile(0.25f)}}));
    const Ref<AssetBundle> bundle = Open(BundleFile("toy/panels.vantro3d", {{"Sounds/Pop.wav", ToneFile(0.5f)},
                                                                            {"Ui/Own.template", Speaker("Pop")},
                                                                            {"Other.template", Speaker("comm:Pop")},
                                                                            {"BuiltIn.template", Speaker("Hum")}}));
    // "own" finds Ui/Own.template without folder, case or extension. Its "Pop" is the neighbour of
    // 0.5 seconds, not the resource of 1 second; "Hum" has no neighbour and falls back to the
    // resources.
    EXPECT_EQ(ClipLength(*bundle->LoadAsset<GameObject>("own")), 0.5f);
    EXPECT_EQ(ClipLength(*bundle->LoadAsset<GameObject>("Other.template")), 0.25f);
    EXPECT_EQ(ClipLength(*bundle->LoadAsset<GameObject>("BuiltIn")), 2);
}

TEST_F(AssetsTest, ABundleIsLoadedOnceAtATime) {
    const std::string file = BundleFile("a/b.vantro3d", {{"Note.txt", "hello"}});
    for (const bool withAssets : {true, false}) {
        const Ref<AssetBundle> bundle = Open(file);
        const Ref<TextAsset> note = bundle->LoadAsset<TextAsset>("Note");
        EXPECT_FALSE(Open(file));
        bundle->Unload(withAssets);
        // Unloading empties handles that are still held; the note goes only if the assets are
        // unloaded too.
        EXPECT_FALSE(bundle);
        EXPECT_EQ(!note, withAssets);
    }
    EXPECT_TRUE(Open(file));
    // The handle made in the line above died with its statement, and that alone allows another
    // load.
    EXPECT_TRUE(Open(file)) << "no handle to the last one is left";
    // Empty, cut short, and a whole archive of another kind.
    for (const std::string& bad : {std::string(), file.substr(0, 40), ReadTextFile(BuildPath("package/lua.zip"))}) {
        EXPECT_FALSE(Open(bad));
    }
}

}  // namespace
}  // namespace vantro
