/*
 * Sends the hub the messages that Java would send and checks which script callbacks hear them and
 * with what values. Callbacks write to a list through Note, which TakeHeard empties. Further tests
 * cover the readiness handshake, broken messages, alert texts and the properties scripts read
 * about the device and its network.
 */
#include "engine/graphics/texture2d.h"
#include "engine/io/files.h"
#include "sdk_test.h"

namespace vantro {
namespace {

using HubTest = SdkTest;

TEST_F(HubTest, EachMessageReachesItsCallback) {
    // The user data callback registers another one while it runs. The second OnUserDataIsReady is
    // expected to reach nobody, so a registration made from inside the call does not last.
    RunLua(R"(
        for _, name in ipairs{'OnBlowing', 'OnBlowSuccessfully', 'OnBlowFailed', 'OnRestoreUserSuccess', 'OnRestoreUserFail',
                              'OnPickImageFromAlbum', 'OnPermissionAction', 'OnUpgradeAction'} do
            hub[name] = function(...) Note(name, ...) end
        end
        for _, name in ipairs{'OnShareDidSuccessed', 'OnShareDidFailed'} do hub[name]:AddListener(function() Note(name) end) end
        hub.OnPickTextureFromAlbum = function(texture) Note('texture', texture and texture.width) end
        hub:AddUserDataCallBack(function(text) Note('user', text) hub:AddUserDataCallBack(Note) end))");
    // One case needs a real picture to load; its width of 3 is what the texture callback notes.
    WriteFile(dataFolder / "a.png", Create<Texture2D>(3, 3)->EncodeToPng());
    // Each row holds a method, its text and everything heard, joined by ", "; an empty third entry
    // means that no callback may run. In the row with a.png, / binds tighter than +, so the
    // closing quote and brace are joined to the path before the JSON is put together. A path with
    // a doubled slash is heard with a single one, and only the exact text "true" counts as true.
    const std::string cases[][3] = {
        {"OnUserDataIsReady", "泥 🫧", "user 泥 🫧"},
        {"OnUserDataIsReady", "again", ""},
        {"OnRestoreUserDataSuccessfully", "a", "OnRestoreUserSuccess a"},
        {"OnRestoreUserDataFailed", "b", "OnRestoreUserFail b"},
        {"MicrophoneStatusInfo", R"({"state": "OK"})", "OnBlowing -100"},
        {"MicrophoneStatusInfo", R"({"state": "BLOWED"})", "OnBlowSuccessfully"},
        {"MicrophoneStatusInfo", R"({"state": "BUSY", "error": "in use"})", "OnBlowFailed in use"},
        {"MicrophoneStatusInfo", "{}", ""},
        {"OnShareSuccessed", "", "OnShareDidSuccessed"},
        {"OnShareFailed", "", "OnShareDidFailed"},
        {"OnPickImageFinished", "", "texture nil"},
        {"OnPickImageFinished", R"({"path": "/no//file"})", "OnPickImageFromAlbum /no/file, texture nil"},
        {"OnPickImageFinished", R"({"path": ")" + dataFolder / "a.png\"}",
         "OnPickImageFromAlbum " + dataFolder / "a.png, texture 3"},
        {"onPermissionGranted", "100", "OnPermissionAction true 100"},
        {"onPermissionDenied", "7", "OnPermissionAction false 7"},
        {"OnNeedUpgradeVersion", "true", "OnUpgradeAction true"},
        {"OnNeedUpgradeVersion", "True", "OnUpgradeAction false"},
    };
    for (const auto& [method, text, heard] : cases) {
        Receive(method, text);
        EXPECT_EQ(fmt::to_string(fmt::join(TakeHeard(), ", ")), heard) << method << " " << text;
    }
    // The whole table may cause just this one call to Java.
    EXPECT_THAT(sdk::TakeCalls(), ElementsAre("stopCheckingMicrophone()"));

    Receive("NBViewDidShow");
    Receive("willShowStoreProductViewController");
    EXPECT_TRUE(Eval<bool>("hub.newsblastIsShow and hub.isShowRate"));
    Receive("viewDidClickOK");
    Receive("dismissedStoreProductViewController");
    EXPECT_FALSE(Eval<bool>("hub.newsblastIsShow or hub.isShowRate"));
}

TEST_F(HubTest, TheReadinessSignalIsAnsweredInTheNextFrameAndNeverFails) {
    for (const Platform platform : {Platform::Android, Platform::Desktop}) {
        sdk::Answer("vantroIsReady", platform == Platform::Desktop ? "silent" : "");
        Service<Profile>().platform = platform;
        RunLua("hub:AddNetworkCheckCallBack(function() Note('ready') end)");
        // The callback must not run inside the call that registers it, only in the following
        // frame.
        EXPECT_THAT(TakeHeard(), IsEmpty());
        Step();
        EXPECT_THAT(TakeHeard(), ElementsAre("ready"));
        // A callback is used up by its first run, so a later network message finds none.
        Receive("OnNetworkIsReady");
        EXPECT_THAT(TakeHeard(), IsEmpty());
        EXPECT_THAT(sdk::TakeCalls(), ElementsAre("vantroIsReady()"));
    }

    Service<Profile>().platform = Platform::Android;
    // An exception from Java must end in the log and not in the script that registered the
    // callback.
    sdk::Answer("vantroIsReady", "throw");
    RunLua("hub:AddNetworkCheckCallBack(Note)");
    EXPECT_THAT(TakeLog(), Contains("Something is wrong while atempt to notify vantro is ready "));
}

TEST_F(HubTest, ABadMessageIsLoggedAndTheNextStillArrives) {
    sdk::Send("[Nobody]", "OnRewarded", "{}");
    sdk::Send("[PluginManager]", "OnWillOpenWebview");
    sdk::Send("[PluginManager]", "OnAdsExpanded", "{\"ad_type\": ");
    Receive("NBViewDidShow");
    // One error for each bad message, in the order sent: an unknown object, a method that cannot
    // be delivered and JSON that breaks off.
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("[Nobody]"), HasSubstr("OnWillOpenWebview"), HasSubstr("JSON")));
    // The broken ad message must not have marked an ad as shown.
    EXPECT_TRUE(Eval<bool>("hub.newsblastIsShow and not hub:CheckScreenAdIsShowed()"));
}

TEST_F(HubTest, AlertTextsFollowTheLanguage) {
    PluginManager& hub = PluginManager::Instance();
    Service<Profile>().language = "zh_CN";
    // Setting the profile's language alone leaves the hub's texts in English; SetLanguage switches
    // them.
    EXPECT_THAT(hub.GetLocalization("Ads_loading_problem"), HasSubstr("try again"));
    hub.SetLanguage("ChineseTraditional");
    EXPECT_THAT(hub.GetLocalization("Ad_Unlock_NoNetwork"), HasSubstr("网络"));
    // The second a replaces the first, and its value ends at the next equals sign, giving "2". The
    // line b has no value and reads as empty.
    const ByteView lines = AsBytes("a=1\na=2=3\nb");
    // Assigned before SetLanguage, so that the switch back to English finds the new lines.
    hub.english = Create<TextAsset>(Bytes(lines.begin(), lines.end()));
    hub.SetLanguage("English");
    EXPECT_EQ(hub.GetLocalization("a") + hub.GetLocalization("b"), "2");
}

TEST_F(HubTest, ANotchIsALongWindowAndWifiALocalNetwork) {
    Service<Network>().forced = Reachability::Indirect;
    EXPECT_TRUE(Eval<bool>("PluginManager.netAvailable and not PluginManager.isWifi"));
    // At a width of 1000 the longer side must be more than twice the shorter: 2000 is exactly
    // twice and fails, 2001 passes, and so does 499, as 1000 / 499 is just over 2. On Android the
    // answer is false whatever the size.
    for (const auto& [platform, height, notch] : {std::tuple(Platform::Desktop, 2000, false),
                                                  {Platform::Desktop, 2001, true},
                                                  {Platform::Desktop, 499, true},
                                                  {Platform::Android, 2001, false}}) {
        Service<Profile>().platform = platform;
        Service<Screen>().width = 1000;
        Service<Screen>().height = height;
        EXPECT_EQ(Eval<bool>("hub.internalSDk:hasNotch()"), notch) << height;
    }
}

}  // namespace
}  // namespace vantro
