/*
 * Checks how asset bundles are loaded together with those they depend on, shared between requests,
 * and unloaded again. The fixture packs small bundles and two manifests. Tests ask the manager for
 * a bundle, step until the loads are done, and compare the recorded answers in order. The manager
 * is a shared instance, and its limits and flags are changed directly by the tests. The cases go
 * from plain loads through failures and callbacks that interfere, to disposal and the coroutine
 * form.
 */
#include "core/loaders/asset_bundle_manager.h"

#include "engine/assets/text_asset.h"
#include "engine/base/profile.h"
#include "loaders/loader_test.h"

namespace vantro {
namespace {

class AssetBundleManagerTest : public LoaderTest {
protected:
    // Each bundle holds one Note text, so a test can tell a packaged copy from an updated one.
    AssetBundleManagerTest() {
        for (const std::string name :
             {"toy/main", "toy/icons", "toy/comm", "toy/alone", "mainapp/comm", "top", "base"}) {
            package.WriteBundle(name + ".vantro3d", {{"Note.txt", "packaged"}});
        }
        // toy/lost is listed as a dependency but has no file, so every load of toy/main also shows
        // that a missing dependency does not fail it. The names in a manifest are relative to its
        // folder.
        WriteManifest("toy/toy", R"("main.vantro3d": ["comm.vantro3d", "lost.vantro3d", "icons.vantro3d"])");
        WriteManifest("StreamingAssets", R"("top.vantro3d": ["base.vantro3d"])");
    }

    void WriteManifest(const std::string& url, const std::string& entries) {
        package.WriteBundle(url, {{"AssetBundleManifest.manifest", "{\"dependencies\": {" + entries + "}}"}});
    }
    // The asker's mark tells several requests for one bundle apart in the recorded order.
    void Ask(const std::string& name, const std::string& asker = "") {
        manager.LoadAsset(
            name + ".vantro3d", [=, this](AssetBundle&) { heard.push_back(asker + "loaded " + name); },
            [=, this] { heard.push_back(asker + "failed " + name); });
    }
    AssetBundle* Get(const std::string& name) { return manager.GetAssetBundle(name + ".vantro3d"); }

    AssetBundleManager& manager = AssetBundleManager::Instance();
};

TEST(BundleManifests, AreNamedAfterTheirFolder) {
    const std::pair<const char*, const char*> cases[] = {{"a/b/c.vantro3d", "a/b/b"},
                                                         {"a//c.vantro3d", "a/a"},
                                                         {"c.vantro3d", "StreamingAssets"},
                                                         {"/c", "StreamingAssets"}};
    // The manifest is named after the last folder in the path: a/b/c.vantro3d gives a/b/b.
    // Repeated slashes count as one, and a bundle without a folder uses StreamingAssets.
    for (const auto& [bundle, manifest] : cases) EXPECT_EQ(BundleManifests::UrlFor(bundle), manifest);
}

TEST_F(AssetBundleManagerTest, LoadsDependenciesFirstAndPrefersUpdatedCopies) {
    Service<Profile>().platform = Platform::Android;
    WriteCopy("toy/icons.vantro3d", BundleFile("toy/icons.vantro3d", {{"Note.txt", "updated"}}));
    // The dependencies are unknown until the manifest has been read, which happens with the first
    // load.
    EXPECT_THAT(manager.GetDependBundles("toy/main.vantro3d"), IsEmpty());
    // Runs when toy/main is ready. By then toy/comm and toy/icons must be loaded, and the icons
    // must come from the writable copy.
    manager.LoadAsset("toy/main.vantro3d", [this](AssetBundle&) {
        if (Get("toy/comm")) heard.push_back(Get("toy/icons")->LoadAsset<TextAsset>("Note")->Text());
    });
    Settle();
    EXPECT_THAT(TakeHeard(), ElementsAre("updated"));
    EXPECT_THAT(manager.GetDependBundles("toy/main.vantro3d"),
                ElementsAre("toy/comm.vantro3d", "toy/lost.vantro3d", "toy/icons.vantro3d"));

    Ask("top");
    Settle();
    // No Settle follows: base came in as a dependency of top, so the answer is given at once.
    Ask("base");
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded top", "loaded base"));
}

TEST_F(AssetBundleManagerTest, TheMainAppsCommonBundleServesEveryFolder) {
    // The order matters. With mainapp/comm loaded first, toy/main takes it in place of toy/comm,
    // which is then not loaded.
    for (const char* name : {"mainapp/comm", "toy/main"}) {
        Ask(name);
        Settle();
    }
    EXPECT_TRUE(Get("mainapp/comm") && Get("toy/main") && Get("toy/icons"));
    EXPECT_FALSE(Get("toy/comm"));
}

TEST_F(AssetBundleManagerTest, RequestsShareALoadAndAreAnsweredNewestFirst) {
    manager.maxLoadingCount = 1;
    for (const char* name : {"toy/alone", "toy/main"}) {
        for (const char* asker : {"1 ", "2 "}) Ask(name, asker);
    }
    // The limit holds in every frame, dependencies included.
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_LE(manager.LoadingCount(), 1);
        Step();
    }
    // toy/alone takes the only slot and answers its second asker first. toy/main had to wait for
    // the slot, and its askers are answered in the order they came.
    EXPECT_THAT(TakeHeard(),
                ElementsAre("2 loaded toy/alone", "1 loaded toy/alone", "1 loaded toy/main", "2 loaded toy/main"));
}

TEST_F(AssetBundleManagerTest, AFailureReachesEveryRequestAndIsNotRemembered) {
    package.Write("toy/broken.vantro3d", "no bundle");
    // While this copy is held, the engine will not load the same bundle again, so the manager's
    // own load of it fails.
    const Ref<AssetBundle> elsewhere = AssetBundle::LoadFromMemory(ReadFile(package / "toy/alone.vantro3d"));
    // Three causes give the same result: contents that are no bundle, a bundle loaded elsewhere,
    // and a file that is not there.
    for (const std::string name : {"toy/broken", "toy/alone", "toy/late"}) {
        Ask(name, "1 ");
        Ask(name, "2 ");
        Settle();
        EXPECT_THAT(TakeHeard(), ElementsAre("2 failed " + name, "1 failed " + name));
    }
    package.WriteBundle("toy/late.vantro3d", {});
    // The file exists by now, and the request succeeds without any reset.
    Ask("toy/late");
    Settle();
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded toy/late"));
}

TEST_F(AssetBundleManagerTest, ACallbackMayRaiseAskAgainOrDispose) {
    struct Case {
        std::string name;
        std::function<void()> callback;
        std::vector<std::string> expected;
    };
    // Each case gives a bundle, what its callback does, and what the plain asker hears. A raised
    // error does not cost the other asker its answer, disposing the bundle turns that answer into
    // a failure, and DisposeAll silences it.
    const Case cases[] = {
        {"toy/alone", [] { throw Error("oops"); }, {"loaded toy/alone"}},
        {"toy/lost", [this] { Ask("toy/lost", "again "); }, {"failed toy/lost", "again failed toy/lost"}},
        {"toy/icons", [this] { manager.DisposeAsset("toy/icons.vantro3d"); }, {"failed toy/icons"}},
        {"toy/comm", [this] { manager.DisposeAll(); }, {}}};
    for (const auto& [name, callback, expected] : cases) {
        // This request goes in first and is answered last, so it feels whatever the callback has
        // done.
        Ask(name);
        manager.LoadAsset(
            name + ".vantro3d", [&](AssetBundle&) { callback(); }, callback);
        Settle();
        EXPECT_EQ(TakeHeard(), expected);
        // A slot that stayed taken here would hold up the later loads.
        EXPECT_EQ(manager.LoadingCount(), 0);
    }
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("oops")));
}

TEST_F(AssetBundleManagerTest, DisposingStopsLoadsAndUnloadsAllButTheExcluded) {
    Ask("toy/main");
    // A request dropped this way gets neither of its callbacks.
    manager.DisposeAll();
    Settle();
    EXPECT_THAT(TakeHeard(), IsEmpty());

    Ask("toy/main");
    Ask("mainapp/comm");
    Settle();
    // The reference turns false once the bundle is unloaded with its assets, so it shows when that
    // happens.
    const Ref<TextAsset> note = Get("toy/icons")->LoadAsset<TextAsset>("Note");
    LoadEmptyScene();
    // By default a scene load leaves the bundles alone.
    EXPECT_TRUE(note);
    RunLua(R"(Halvork.AssetBundleManager.Instance:DisposeAll({"mainapp/"}))");
    EXPECT_FALSE(note || Get("toy/main"));
    EXPECT_TRUE(Get("mainapp/comm"));

    manager.disposeAssetsOnSceneLoad = true;
    LoadEmptyScene();
    EXPECT_FALSE(Get("mainapp/comm"));
}

TEST_F(AssetBundleManagerTest, LoadsAManifestByItself) {
    // Two requests for a real manifest are both answered. The missing one and the bundle that has
    // no manifest are not answered at all.
    for (const std::string url : {"toy/toy", "toy/toy", "lost/lost", "toy/alone.vantro3d"}) {
        manager.LoadAssetBundleManifest(url, [=, this] { heard.push_back(url); });
    }
    Settle();
    EXPECT_THAT(TakeHeard(), ElementsAre("toy/toy", "toy/toy"));
    EXPECT_EQ(manager.GetDependBundles("toy/main.vantro3d").size(), 3);
    // The bundle that carried the manifest is unloaded after reading, while the dependency lists
    // stay.
    EXPECT_THAT(AssetBundle::Loaded(), IsEmpty());
}

TEST_F(AssetBundleManagerTest, TheRoutineWaitsOnlyForALoadOfItsOwnWhichOutlivesIt) {
    Transform& waiter = GameObject::New("Waiter").GetTransform();
    const auto start = [&](const std::string& url) { return waiter.StartTask(manager.LoadAssetByAsyn(url)); };
    const TaskHandle first = start("toy/main.vantro3d");
    // Another routine already loads this bundle, so a second one ends at once and does not wait.
    EXPECT_FALSE(start("toy/main.vantro3d").IsRunning());
    for (int frame = 0; frame < 30 && first.IsRunning(); ++frame) Step();
    EXPECT_TRUE(Get("toy/main") && !first.IsRunning());

    // Stopping the routine does not spoil the load: a later request for the bundle is still
    // answered.
    start("top.vantro3d").Stop();
    Ask("top");
    Settle();
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded top"));
}

}  // namespace
}  // namespace vantro
