// The launch screen and the prepare scene.
#include <chrono>
#include <filesystem>

#include "core/loaders/asset_bundle_manager.h"
#include "core/lua/app_const.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "launcher/app_prepare.h"
#include "launcher/download/waitable.h"
#include "launcher/launch_scene.h"
#include "launcher/launcher_test.h"
#include "launcher/services/global_manager.h"
#include "sdk/hub/reachability.h"
#include "support/failing_disk.h"
#include "support/lua.h"
#include "support/nginx.h"
#include "support/scene_queries.h"
#include "support/thumb_size.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;
using testing::IsSupersetOf;
using testing::StartsWith;

class LaunchTest : public LauncherTest {
protected:
    // The result is the clock's own reading on arrival, not a difference taken here, so the tests
    // that compare it open the app just before.
    double SecondsToHome() {
        StepUntil([this] { return app->SceneName() == "home"; });
        return Service<Clock>().Realtime();
    }
};

TEST_F(LaunchTest, UnpacksOnceForEachEditionOfThePackage) {
    Launch();
    EXPECT_THAT(TakeLog(), IsSupersetOf({"Start OnExtractResource", "提前注册lua-2", "提前注册lua-3", "InitLoad-2"}));
    EXPECT_FALSE(FileExists(Writable("lua.zip")));
    EXPECT_TRUE(Service<Scene>().Find("[GlobalMessageManager]"));
    EXPECT_EQ(GlobalManager::Instance().onAppResume.Count(), 1) << "The early host's listener is gone";

    // Packing unchanged content again makes no new edition, so this start has nothing to unpack
    // and must be home within half a second.
    Pack();
    Open("");
    EXPECT_LT(SecondsToHome(), 0.5);
    EXPECT_THAT(TakeLog(), Contains("break 1"));

    // The script travels in a bundle and the record as a loose file. A start that renewed only one
    // of them would read "script new, record old".
    WriteEdition("new");
    Pack();
    Launch();
    EXPECT_EQ(RunningEdition(), "script new, record new");
    WriteEdition("newer");
    Pack();
    // Opening a scene by name goes past the launch screen. Nothing waits between this and the
    // check, so the newer edition must be in place by the time Open returns.
    Open("home");
    EXPECT_EQ(RunningEdition(), "script newer, record newer");
}

TEST_F(LaunchTest, TakesItsServersAndAStatedVersionFromThePackageUnlessTheOptionsNameOthers) {
    HttpServer server([this](const HttpRequest& request) { return Serve(request); });
    // Doubled braces are literal ones to fmt, and {0} is the server's address. The two versions
    // differ so that each can be followed: 5 turns up in the paths asked for, 3 in the preference
    // MiniVersion.
    WriteContent("config.json", fmt::format(R"({{"wrapVersion": 5, "resVersion": 3, "objectStore": "{0}store",
                                                 "contentServer": "{0}elsewhere"}})",
                                            server.Url()));
    Pack();
    // This overrules the package's contentServer: the targets expected below have none under
    // /elsewhere, while /store still comes from the package.
    options.contentServer = server.Url();
    Launch();
    EXPECT_EQ(Service<Preferences>().GetInt("MiniVersion"), 3);
    // A job that fails reports its completion as well, after the failure. Its version 7 appears
    // only in the requests for the two lists; the probe before them keeps the 5.
    EXPECT_EQ(Run("updater:UpdateGame('mainapp', 7)"), "fail mainapp, complete mainapp");

    std::vector<std::string> targets;
    for (const HttpRequest& request : server.Requests()) targets.push_back(request.target);
    const std::string store = "/store/ios%2Ftest%2F5%2Fmainapp.zip.txt?alt=media";
    const std::string probe = "/ios/test/5/mainapp.zip.txt";
    // The launch makes the first six requests and the job the last six, each asking the store
    // three times before it turns to the content server. ElementsAre compares the whole list in
    // order, so a surplus request fails the test too. Only the text after "?ran=" is left open.
    EXPECT_THAT(targets, ElementsAre(store, store, store, probe, StartsWith("/ios/test/5/mainapp.txt.txt?ran="),
                                     StartsWith("/ios/test/5/mainapp.txt?ran="), store, store, store, probe,
                                     StartsWith("/ios/test/7/mainapp.txt.txt?ran="),
                                     StartsWith("/ios/test/7/mainapp.txt?ran=")));
}

TEST_F(LaunchTest, GoesOnWithoutANetworkAServerOrAnAnswer) {
    struct Case {
        const char* name;
        Platform platform;
        Reachability network;
        float maxTime;
        double seconds;
    };
    // Both cases with a maxTime of 10 are there for contrast: offline, the launch waits it out and
    // is home after about 10.3 seconds, while the editor does not wait for it and needs about 0.3.
    const Case cases[] = {{"refused", Platform::Desktop, Reachability::LocalArea, 0.3f, 3.4},
                          {"offline", Platform::Desktop, Reachability::None, 10, 10.3},
                          {"silent SDK", Platform::Android, Reachability::LocalArea, 0.3f, 3.6},
                          {"editor", Platform::Editor, Reachability::LocalArea, 10, 0.3}};
    // An empty home screen and a first launch outside the loop keep the unpacking and the home
    // script out of the times measured.
    WriteContent("scenes/home.json", R"({"objects": []})");
    Pack();
    Launch();
    const RefusingAddress refusing;
    options.contentServer = refusing.Url();
    for (const Case& one : cases) {
        // Empties the log, so that the count of ">>>>>>>>Next-1" below is this round's alone: the
        // launch must go on once, not again when a late answer or time limit follows.
        TakeLog();
        options.profile.platform = one.platform;
        Open("");
        // The network and the time limit belong to the opened app and its scene, so they are set
        // after Open but before the first step; the platform is an option and has to be set before
        // it.
        Service<Network>().forced = one.network;
        ComponentOn<LaunchScene>("Launch").maxTime = one.maxTime;
        EXPECT_NEAR(SecondsToHome(), one.seconds, 0.3) << one.name;
        EXPECT_THAT(TakeLog(), Contains(">>>>>>>>Next-1").Times(1)) << one.name;
    }
}

// Under the toy's own limits: the file list comes a byte every 50 ms, for ever.
TEST_F(LaunchTest, ATricklingServerHoldsTheLaunchOnlyUntilItsTransferIsTooSlow) {
    using namespace std::chrono;
    HttpServer server([this](const HttpRequest& request) {
        // The prefix matches mainapp.txt and mainapp.txt.txt alike; other requests get their
        // normal answer. At 50 ms a byte, the body of 1,048,576 bytes would take over 14 hours, so
        // only the client's own limit can end the transfer.
        if (!request.target.starts_with(fmt::format("/{}mainapp.txt", root))) return Serve(request);
        return HttpResponse{.body = std::string(1 << 20, '\n'), .pace = {{1, 50ms}}};
    });
    options.contentServer = server.Url();
    // Wall time is measured here, not the app's clock, because the server's pauses pass in real
    // time.
    const steady_clock::time_point start = steady_clock::now();
    Launch();
    const double seconds = duration<double>(steady_clock::now() - start).count();
    const float limit = Service<DownloadLimits>().slowTime;
    // The lower bound shows that the slow transfer was given its full time, the upper one that no
    // second wait of that kind was added.
    EXPECT_THAT(seconds, testing::AllOf(testing::Ge(limit), testing::Lt(limit + 10)));
    EXPECT_THAT(TakeLog(), IsSupersetOf({"AppUpdateAndDownloader.Instance.OnFail", ">>>>>>>>Next-1"}));
    EXPECT_EQ(RunningEdition(), "script old, record old");
}

TEST_F(LaunchTest, AnUnreadablePackageEndsInAMessageAndCanBeTriedAgain) {
    for (const std::string file : {"mainapp.txt", "mainapp.zip", "mainappraw.zip"}) {
        SCOPED_TRACE(file);
        const std::string path = work / ("package/" + file);
        const Bytes sound = ReadFile(path);
        // Two of the files go missing and the third is there but is no archive. The cast gives
        // both branches of the conditional the type void, which it needs to compile.
        file == "mainappraw.zip" ? WriteTextFile(path, "torn") : void(fs::remove(path));
        Open("");
        StepUntil([this] { return IsShown("Failure"); });
        EXPECT_FALSE(IsShown("Bar"));
        // Neither the list nor the version may remain after a failure, or the next start could
        // take the package for unpacked.
        EXPECT_FALSE(FileExists(Writable("mainapp.txt")) || Service<Preferences>().HasKey("MiniVersion"));
        // Each round thus has a single bad file, and after the last one the package is whole
        // again, so the button below can succeed without a new Open.
        WriteFile(path, sound);
    }
    Tap("StartButton");
    SecondsToHome();
    EXPECT_EQ(RunningEdition(), "script old, record old");
}

// The message names what was seen: room can be freed, a folder can be given its rights back.
TEST_F(LaunchTest, ADiskThatCannotTakeThePackageIsNamedAsTheCause) {
    // EIO tells neither a full disk nor a locked folder, so its message offers two ways out.
    const std::pair<int, const char*> cases[] = {
        {ENOSPC, "The slimes could not be unpacked.\nFree some space."},
        {EROFS, "The slimes could not be unpacked.\nThe toy's folder cannot be written."},
        {EIO, "The slimes could not be unpacked.\nFree some space, or install Slime again."},
    };
    for (const auto& [code, message] : cases) {
        SCOPED_TRACE(message);
        Open("");
        {
            // The disk fails only within this block. The message outlives it, and the tap after
            // the loop finds a disk that works.
            const FailingDisk disk(Writable("lua"), code);
            StepUntil([this] { return IsShown("Failure"); });
        }
        EXPECT_EQ(Service<Scene>().Require("Failure").RequireComponent<Text>().GetText(), message);
        TakeLog();
    }
    Tap("StartButton");
    SecondsToHome();
}

// Held sideways too, where the canvas keeps its upright height.
TEST_F(LaunchTest, TheButtonToTryAgainTakesAThumbOnEveryScreen) {
    // Torn once and never mended, the archive brings up the failure screen with its button on
    // every screen size.
    WriteTextFile(work / "package/mainappraw.zip", "torn");
    for (const Screen& screen : everyScreen) {
        options.screen = screen;
        Open("");
        StepUntil([this] { return IsShown("StartButton"); });
        ExpectEveryControlTakesAThumb(screen, "GameCanvas");
    }
}

TEST_F(LaunchTest, ATornConfigurationLeavesTheDefaults) {
    // The text breaks off inside a key, after a complete resVersion of 7. The version expected is
    // still 1: nothing is taken from a file that cannot be read to its end.
    WriteTextFile(work / "package/config.json", R"({"resVersion": 7, "wrap)");
    Launch();
    EXPECT_EQ(RunningEdition(), "script old, record old");
    EXPECT_EQ(Service<Preferences>().GetInt("MiniVersion"), 1);
}

TEST_F(LaunchTest, IsLaidOutByLanguageAndAspectAndShowsItsPercent) {
    // At a width of 300, the height of 400 is exactly 4:3 and keeps the full scale. Both the
    // squatter 390 and the taller 420 and 533 get 0.75.
    const std::tuple<const char*, int, float> cases[] = {
        {"en", 400, 1}, {"en", 390, 0.75}, {"zh_TW", 420, 0.75}, {"zh_CN", 533, 0.75}};
    for (const auto& [language, height, scale] : cases) {
        SCOPED_TRACE(height);
        options.profile.language = language;
        options.screen = {300, height};
        Open("");
        const std::string ending = options.profile.IsChinese() ? "CN" : "";
        // Two unequal booleans mean that exactly one of each pair is shown.
        EXPECT_NE(IsShown("logo"), IsShown("logoCN"));
        EXPECT_NE(IsShown("Frame"), IsShown("FrameCN"));
        EXPECT_EQ(ComponentOn<Transform>("Group").LocalScale(), Vector3(scale));
        // Compares two truths: the logo sits at 750 exactly when the group is scaled down.
        EXPECT_EQ(ComponentOn<RectTransform>("logo" + ending).AnchoredPosition().y == 750, scale != 1);

        Image& bar = ComponentOn<Image>("Fill");
        // A tween still running on the bar would overwrite the amount set next.
        KillTweens(bar);
        // 5.7 percent must read "05": the fraction is cut off, where rounding would give "06", and
        // a single digit is padded with a zero.
        bar.SetFillAmount(0.057f);
        Step(6);
        EXPECT_EQ(ComponentOn<Text>("Frame" + ending + "/Text").GetText(), "05");
    }
}

TEST_F(AppTest, TheToyItselfIsSoonReadyForAllFingersByEitherWayIn) {
    // The second plain start meets what the first has left behind; the third goes by way of the
    // prepare scene.
    for (const char* scene : {"", "", "prepare"}) {
        Open(scene);
        StepUntil([this] { return app->SceneName() == "home"; }, 1);
        Step(5);
        EXPECT_TRUE(IsShown("Slime"));
        EXPECT_TRUE(Service<Input>().multiTouchEnabled);
    }
    EXPECT_TRUE(Eval<bool>(R"(Halvork.AssetBundleManager.Instance:GetAssetBundle("glimvat/slime_panels_main.vantro3d")
                                  :LoadAsset("HomePanel") ~= nil)"));
}

// Runs the prepare scene on a manifest of the test's own and keeps the bar's fill at each step in
// `fills` and the scene's log in `log`.
class PrepareTest : public LauncherTest {
protected:
    // Gives the names of the files copied. The app has unpacked the package before, as for any scene opened by name.
    std::vector<std::string> Prepare(const std::string& manifest) {
        if (!manifest.empty()) WriteTextFile(work / "package/own.txt", manifest);
        Open("prepare");
        auto& prepare = ComponentOn<AppPrepare>("Prepare");
        prepare.projectId = "own";
        // Drops what Open has logged, so that only the prepare scene's own copies are counted.
        TakeLog();
        fills.clear();
        // The reference turns false once the bar is gone with its scene, which ends the loop. The
        // cap of 1000 steps keeps a scene that never ends from hanging the test; the check for
        // "home" then reports it.
        for (const Ref<Image> bar = prepare.progressBarFill; bar && fills.size() < 1000; Step()) {
            fills.push_back(bar->FillAmount());
        }
        EXPECT_EQ(app->SceneName(), "home");
        std::vector<std::string> copied;
        log = TakeLog();
        for (const std::string& line : log) {
            // Taking the whole line as a path leaves what follows its last slash, so a copy of
            // "deep/b" is listed as "b".
            if (line.starts_with("CopyFile: ")) copied.push_back(fs::path(line).filename());
        }
        return copied;
    }

    std::vector<float> fills;
    std::vector<std::string> log;
};

TEST_F(PrepareTest, CopiesWhatChangedAndLoadsTheScene) {
    options.profile.platform = Platform::Android;
    for (const char* name : {"a", "deep/b"}) WriteTextFile(work / "package/" + name, name);
    // A line holds a path and, after the bar, a version, which may be left out.
    EXPECT_THAT(Prepare("a|1\ndeep/b\n"), ElementsAre("a", "b"));
    EXPECT_EQ(ReadTextFile(Writable("deep/b")), "deep/b");
    EXPECT_EQ(Service<Preferences>().GetInt("resVersion"), Service<AppConst>().config->resVersion);
    EXPECT_TRUE(AssetBundleManager::Instance().GetAssetBundle("glimvat/slime_panels_main.vantro3d"));
    EXPECT_TRUE(std::ranges::is_sorted(fills));
    for (const float fill : {1.0f / 9, 2.0f / 3}) EXPECT_THAT(fills, Contains(testing::FloatNear(fill, 1e-5)));
    EXPECT_THAT(log, Contains(" >> loadLaunchScene OVER: ------- sceneName = home"));

    fs::remove(Writable("lua/lua_comm.vantro3d"));
    // "a" is copied again because its version went from 1 to 2, and the bundle because it was
    // deleted. "deep/b" has not changed and is left alone.
    EXPECT_THAT(Prepare("a|2\ndeep/b\n"), ElementsAre("a", "lua_comm.vantro3d"));

    options.profile.platform = Platform::Desktop;
    EXPECT_THAT(Prepare("a|2\ndeep/b\n"), IsEmpty());
    EXPECT_FALSE(FileExists(Writable("lua/lua_comm.vantro3d")));
}

TEST_F(PrepareTest, TellsOfNoNetworkAndShowsItsProgressOnEachDisplay) {
    Open("prepare");
    Step();
    EXPECT_TRUE(IsShown("CheckPop"));
    AddSceneObjects(R"({"objects": [{"name": "Track",
        "components": [{"type": "RectTransform", "sizeDelta": [600, 10]}, {"type": "Slider"}],
        "children": [{"name": "Mask", "components": [{"type": "RectTransform"}]}]}]})");
    auto& prepare = ComponentOn<AppPrepare>("Prepare");
    prepare.progressSlider = &ComponentOn<Slider>("/Track");
    prepare.maskSlider = &ComponentOn<RectTransform>("/Track/Mask");
    // One of two steps done is a half: 0.5 on the slider, and 300 of the track's 600 for the mask.
    prepare.ExtractProgress(ProgressEnum::CopyLuaCore, 1, 2);
    EXPECT_FLOAT_EQ(prepare.progressSlider->GetValue(), 0.5f);
    EXPECT_FLOAT_EQ(prepare.maskSlider->GetRect().width, 300);
}

TEST_F(PrepareTest, RecordsNothingUnlessEveryCopySucceeded) {
    // Lies beside the package folder, so "../outside" in a manifest does lead to an existing file.
    WriteTextFile(work / "outside", "secret");
    // In turn: no manifest at all, one whose first file is missing, and one that points out of the
    // package.
    for (const char* manifest : {"", "missing|1\nconfig.json\n", "../outside|1\n"}) {
        Prepare(manifest);
        EXPECT_FALSE(FileExists(Writable("own.txt")) || Service<Preferences>().HasKey("resVersion")) << manifest;
    }
    // A missing file does not stop the copying of those listed after it; it only prevents the
    // record.
    EXPECT_TRUE(FileExists(Writable("config.json")));
    // The writable folder is "files" in the data folder, so a copy to "../outside" would land
    // here.
    EXPECT_FALSE(FileExists(dataFolder / "outside"));
}

}  // namespace
}  // namespace vantro
