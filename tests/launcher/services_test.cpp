// The services of the whole run, and what the updater has to do with the SDK, on a phone with the stand-in SDK.
#include <filesystem>

#include "core/lua/app_const.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/scene/scene_file.h"
#include "launcher/launcher_test.h"
#include "launcher/services/global_manager.h"
#include "launcher/services/log_helper.h"
#include "sdk/hub/plugin_manager.h"
#include "support/lua.h"
#include "support/stand_in_sdk.h"

namespace vantro {
namespace {

namespace sdk = stand_in_sdk;
using testing::AllOf;
using testing::Not;
using testing::StartsWith;

class PhoneTest : public LauncherTest {
protected:
    // The platform and the class path are options, so they are set before Open, and the SDK is
    // connected after it.
    PhoneTest() {
        options.profile.platform = Platform::Android;
        options.javaClasspath = sdk::ClassPath();
        Open("");
        sdk::Connect();
    }

    void GoHome() {
        Await([this] { return IsAtHome(); });
    }
};

TEST_F(PhoneTest, TheSdkNamesTheServersAndHearsOfTheUpdate) {
    WriteEdition("new");
    WriteZoo(1, "old");
    Publish();
    HttpServer server([this](const HttpRequest& request) { return Serve(request); });
    // Of the three entries, null and the empty url are passed over. The third one is used, and its
    // suffix becomes the query of the first request.
    sdk::Answer("getMainAppDynamicUrls",
                fmt::format(R"({{"urls": [null, {{"url": ""}}, {{"url": "{}", "suffix": "k=1"}}]}})", server.Url()));
    GoHome();
    EXPECT_EQ(RunningEdition(), "script new, record new");
    EXPECT_EQ(server.Requests().front().target, "/android/production/1/mainapp.zip.txt?k=1");

    // An answer that does not parse is logged, but the download still completes, and the events
    // counted below still carry the server's address.
    sdk::Answer("getMainAppDynamicUrls", "{torn");
    EXPECT_EQ(Run("updater:DownloadSonApp('zoo', 1)"), "complete zoo");
    EXPECT_THAT(TakeLog(), Contains("============RemoteConfig Error==============").Times(2));
    // With its published record gone, the same download now fails.
    std::filesystem::remove(tree + "/android/production/1/zoo.txt");
    EXPECT_EQ(Run("updater:DownloadSonApp('zoo', 1)"), "fail zoo");
    // The record is removed from the server's tree and from the phone's own folder, so there is no
    // copy left to fall back on. The one call then reports a failure and after it a completion.
    for (const std::string& folder : {tree + "/android/production/1/", Writable()})
        std::filesystem::remove(folder + record);
    EXPECT_EQ(Run("updater:UpdateGame('mainapp', 1)"), "fail mainapp, complete mainapp");
    const std::vector<std::string> calls = sdk::TakeCalls();
    // The launch and the UpdateGame call account for the two update starts, the two zoo downloads
    // for the two download starts. Each pair has one completion and one failure.
    const std::pair<const char*, int> events[] = {{"update_start", 2},       {"update_completed", 1},
                                                  {"update_fail", 1},        {"download_start", 2},
                                                  {"download_completed", 1}, {"download_fail", 1}};
    for (const auto& [event, times] : events) {
        EXPECT_THAT(calls,
                    Contains(AllOf(HasSubstr(event), HasSubstr("food_id"), HasSubstr(server.Url()))).Times(times));
    }
    EXPECT_THAT(calls, Not(Contains(StartsWith("makeToast"))));

    // Those lists have none for tests.
    EXPECT_EQ(Run("Halvork.AppConst.DebugMode = true updater:UpdateGame('mainapp', 1)"), "fail mainapp");
    // This answer has addresses under test_urls alone, which is the list that debug mode reads.
    sdk::Answer("getMainAppDynamicUrls", fmt::format(R"({{"test_urls": [{{"url": "{}"}}]}})", server.Url()));
    // With testLocalUrl set the list does not help and the update fails. Once the flag is cleared,
    // the same answer is enough.
    Service<AppConst>().config->testLocalUrl = true;
    EXPECT_EQ(Run("updater:UpdateGame('mainapp', 1)"), "fail mainapp");
    Service<AppConst>().config->testLocalUrl = false;
    EXPECT_EQ(Run("updater:UpdateGame('mainapp', 1)"), "complete mainapp");
    // The toast that was absent before debug mode now names the server.
    EXPECT_THAT(sdk::TakeCalls(), Contains(AllOf(StartsWith("makeToast"), HasSubstr("Download From:" + server.Url()))));
}

TEST_F(PhoneTest, AResumeOrANewModuleShowsAnInterstitialOnlyPastTheLaunch) {
    sdk::Answer("showAd", "true");
    int resumes = 0;
    int ads = 0;
    GlobalManager& manager = GlobalManager::Instance();
    manager.onAppResume.Add([&] { ++resumes; }, nullptr, true);
    manager.onInterstitialWillShow.Add([&] { ++ads; });
    // Both totals are running ones, so each expectation below includes the resumes and ads before
    // it.
    const auto resume = [&] {
        sdk::Send("[GlobalManager]", "OnApplicationWillEnterForeground");
        Step();
        return std::pair(resumes, ads);
    };
    // Before home is reached a resume is heard, but no ad follows.
    EXPECT_EQ(resume(), std::pair(1, 0));
    GoHome();
    EXPECT_EQ(resume(), std::pair(2, 1));
    manager.resumeShowAd = false;
    EXPECT_EQ(resume(), std::pair(3, 1));
    manager.resumeShowAd = true;
    // While an ad is expanded, coming back to the app counts as a resume and brings no second ad:
    // 3 becomes 4, and the ads stay at 1.
    sdk::Send("[PluginManager]", "OnAdsExpanded", R"({"ad_type": 2722})");
    EXPECT_EQ(resume(), std::pair(4, 1));

    sdk::TakeCalls();
    const auto enter = [](const char* what) {
        return Eval<bool>(fmt::format("ModuleManager.Instance:EnterModule({})", what));
    };
    // EnterModule returns whether an ad was shown. Entering A again, entering B with false, and
    // entering C with the banner index at 2 all return false.
    EXPECT_TRUE(enter("'A', true"));
    EXPECT_FALSE(enter("'A', true"));
    EXPECT_FALSE(enter("'B', false"));
    PluginManager::Instance().showBannerSceneIdx = 2;
    EXPECT_FALSE(enter("'C', true"));
    // The second entry into A leaves no call at all, so there are four calls: three module reports
    // and one ad.
    EXPECT_THAT(sdk::TakeCalls(),
                ElementsAre(HasSubstr("\"A\""), "showAd(2722)", HasSubstr("\"B\""), HasSubstr("\"C\"")));
}

using ServicesTest = EngineTest;

TEST_F(ServicesTest, OnlyTheFirstGlobalManagerCountsAndItHearsOfAWindowsReturn) {
    int resumes = 0;
    GlobalManager::Instance().onAppResume.Add([&] { ++resumes; });
    // A second manager arrives with a scene and asks for 5 frames a second. The rate stays at 60,
    // so its settings are not applied.
    AddSceneObjects(R"({"objects": [{"components": [{"type": "GlobalManager", "frameRate": 5}]}]})");
    EXPECT_EQ(Service<Clock>().targetFrameRate, 60);
    EXPECT_FALSE(Service<Input>().multiTouchEnabled);
    // The count is checked at the start of each round: it is still 0 after the window was
    // minimised, and becomes 1 after the return.
    for (const bool minimised : {true, false}) {
        EXPECT_EQ(resumes, 0);
        Service<Input>().ReportPause(minimised);
        Step(2);
    }
    EXPECT_EQ(resumes, 1);
}

TEST_F(ServicesTest, AScriptMayWriteTheResumeEvent) {
    // Assigning a function replaces the listeners there were, so "replaced" is not heard. Adding
    // with + keeps the earlier one, and nil empties the event while leaving it fit to invoke.
    EXPECT_EQ(Eval<std::string>(R"((function()
        local manager, heard = GlobalManager.Instance, ""
        local function Say(word) return function() heard = heard .. word end end
        manager.onAppResume:AddListener(Say("replaced "))
        manager.onAppResume = Say("set ")
        manager.onAppResume = manager.onAppResume + Say("added")
        manager.onAppResume:Invoke()
        manager.onAppResume = nil
        manager.onAppResume:Invoke()
        return heard
    end)())"),
              "set added");
}

TEST_F(ServicesTest, TheLogFileGetsTheBareTextsAndEachFailureOneReport) {
    const std::string file = dataFolder / "files/debug.txt";
    auto& helper = Spawn<LogHelper>();
    Step();
    // LogMe is still off here, so this text must be missing from the file.
    LogInfo("off");
    helper.LogMe = true;
    LogInfo("a");
    LogError("b");
    EXPECT_EQ(ReadTextFile(file), "ab");

    std::filesystem::remove(file);
    // A folder under the file's name makes every write fail.
    CreateFolder(file);
    TakeLog();
    LogInfo("c");
    Step(3);
    // The report is itself a log line, yet it causes no further report, even after three steps.
    EXPECT_THAT(TakeLog(), ElementsAre("c", StartsWith("[Utils Script]: Cannot write in the GPS File Log")));
    // A log after the helper is gone must not reach it.
    Destroy(&helper);
    Step();
    LogInfo("to nobody");
}

}  // namespace
}  // namespace vantro
