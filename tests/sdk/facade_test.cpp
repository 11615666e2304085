/*
 * Checks the script facades around the Java SDK: which Java methods an operation calls, with which
 * arguments, and what the script gets back. A table of operations is run twice, once as Android
 * against scripted Java answers and once as Desktop, where no Java call may happen. Separate tests
 * cover Java exceptions, saving pictures to an album and the parsing of stack traces.
 */
#include "engine/io/files.h"
#include "sdk/facades/exception_parser.h"
#include "sdk_test.h"

namespace vantro {
namespace {

// One row of the table: a Lua expression, the Java calls it must cause on the phone, and its
// result on each platform. Results are compared as text, so the number 50 is written "50" and a
// function without a result gives "nil". Trailing members may be left out, which suits operations
// that return nothing.
struct Operation {
    const char* lua;
    // The calls in order, joined by single spaces. An empty string means that the operation must
    // not touch Java even on the phone.
    const char* javaCalls;
    const char* onPhone = "nil";
    const char* elsewhere = "nil";
    // Takes the value of onPhone unless a row gives its own, which works because onPhone is
    // declared, and so initialized, earlier. getIconsPath needs its own: Java answers "a,,b," and
    // the script gets a list without the empty entries.
    const char* javaAnswer = onPhone;
};

// Arguments are written as the fake Java side records them: strings in quotes and 64-bit integers
// with an L. 9007199254740993 is 2^53 + 1, which a double cannot hold, so its row fails if the
// value passes through a plain Lua number on the way. The two permissions are added up and sent as
// the single value 132L. RemoveAllAds lists five calls, whose order is checked too. A new row
// needs its Desktop result whenever that is not nil, as isTestMode shows with false on the phone
// and true elsewhere.
const Operation operations[] = {
    {"adsPlugin:SetGameObjectName('n')", R"-(setGameObjName("n"))-"},
    {"adsPlugin:ShowAd(AdType.AdTypeRewardedAds)", "showAd(2724)", "true", "false"},
    {"adsPlugin:RemoveAd(AdType.AdTypeNativeAds)", "removeAd(2725)"},
    {"adsPlugin:SetPosition(2720, BannerAdPosition.kLayoutBottomCenter)", "setBannerPosition(2720, 167)"},
    {"adsPlugin:GetBannerSize().y", "getAdBannerWidth(2720) getAdBannerHeight(2720)", "50", "0"},
    {"adsPlugin:VantroIsReady()", ""},
    {"adsPlugin:CanShowAdOnResume()", "", "true", "true"},
    {"adsPlugin:StartAdsRequests()", "recoveryAds()"},
    {"adsPlugin:StopAdsRequests()", "interruptAds()"},
    {"internalSDk:setGameObjectNameForInternal('n')", R"-(setGameObjectName("n"))-"},
    {"internalSDk:popAlertDialog('史莱姆 🫧')", R"-(popAlertDialog("史莱姆 🫧"))-"},
    {"internalSDk:startToCheckNetwork()", ""},
    {"internalSDk:showNetworkAlert()", "showNetworkAlertDlg()"},
    {"internalSDk:checkNetworkAvailable()", "checkNetworkAvailable()", "true", "false"},
    {"internalSDk:isTablet()", "isTablet()", "true", "false"},
    {"internalSDk:showMoreGames()", "showMoreGame()"},
    {"internalSDk:doNewsBlast()", "doNewsBlast()"},
    {"internalSDk:refreshDCIM('p')", R"-(refreshDCIM("p"))-"},
    {"internalSDk:getSDCardPath()", "getSdCardPath()", "/sd", ""},
    {"internalSDk:getAppIconPath()", "getAppIconPath()", "/icon", ""},
    {"internalSDk:getAppName()", "getAppName()", "泥 🫧", ""},
    {"internalSDk:makeToast('m')", R"-(makeToast("m"))-"},
    {"internalSDk:listAssetFiles('p')", R"-(listAssetFiles("p"))-", "3", "0"},
    {"internalSDk:densityScale()", "densityScale()", "2.5", "0"},
    {"internalSDk:rateUs()", "rateUs()"},
    {"internalSDk:sendEmail('s', 'b')", R"-(sendMailByIntent("s", "b"))-"},
    {"internalSDk:sendEmailAndFilePic('s', 'm', 'f')", R"-(sendEmailAndFilePic("s", "m", "f"))-"},
    {"internalSDk:endSession()", "endSession()"},
    {"internalSDk:showLoadingView()", "showLoadingView()"},
    {"internalSDk:removeLoadingView()", "closeLoadingView()"},
    {"internalSDk:getUserData()", "getUserData()", "{}", ""},
    {"internalSDk:setUserData('j')", R"-(updateUserData("j"))-", "true", "false"},
    {"internalSDk:dataSyncForAndroid()", "userDataSync()"},
    {"internalSDk:dataSyncByUserid('u')", R"-(dataManualRestore("u"))-"},
    {"internalSDk:isAccountAvailable()", "isAccountLoggedin()", "true", "false"},
    {"internalSDk:getUserID()", "getUserId()", "u7", ""},
    {"internalSDk:goAccountSetting()", "goAddAccountSetting()"},
    {"internalSDk:goNetworkSetting()", "goNetworkSetting()"},
    {"internalSDk:isSysNotificationEnabled()", "isSystemNotificationAvailable()", "true", "false"},
    {"internalSDk:isUserNotificationEnabled()", "getUserNotificationStatus()", "true", "false"},
    {"internalSDk:switchNotificationStatus(true)", "enableNotification()"},
    {"internalSDk:switchNotificationStatus(false)", "disableNotificaton()"},
    {"internalSDk:getFreeSpaceSize()", "getFreeSpace()", "512", "0"},
    {"internalSDk:openUrlInApp('u')", R"-(openUrlInAPP("u"))-"},
    {"internalSDk:isTestMode()", "isDebug()", "false", "true"},
    {"internalSDk:registerNotification()", ""},
    {"internalSDk:startAutoRateUs()", "rateUsInApp()"},
    {"internalSDk:goToNotificationSettings()", "goNotificationSetting()"},
    {"internalSDk:checkVersion()", "checkAppVersion()"},
    {"internalSDk:goToAppStore()", "go2MarketDetail()", "false", "false"},
    {"internalSDk:hasNotch()", "", "false", "false"},
    {"internalSDk:RecordCustomException('n', 'm', 's')", R"-(recordVantroException("n", "m", "s"))-"},
    {"internalSDk:isInCN()", "", "false", "false"},
    {"internalSDk:setLanguage('zh')", ""},
    {"internalSDk:pickImageFromAlbum()", "selectImageFromAlbum()"},
    {"internalSDk:getMainAppUrls()", "getMainAppDynamicUrls()", "{}", ""},
    {"internalSDk:messageTriggerEvent('e')", R"-(inAppMsgTriggerEvent("e"))-"},
    {"internalSDk:messageTriggerEvent('')", ""},
    {"internalSDk:getCommonValue()", "getCommonKeyValue()", "v", ""},
    {"internalSDk:getCountryCode()", "getCountryCode()", "NZ", ""},
    {"internalSDk:startToCheckMicrophone()", "startToCheckMicrophone()"},
    {"internalSDk:stopCheckingMicrophone()", "stopCheckingMicrophone()"},
    {"internalSDk:SignInWithApple()", ""},
    {"internalSDk:SignInWithFacebook()", ""},
    {"internalSDk:SignInWithWeChat()", ""},
    {"internalSDk:IsSignedIn()", "", "-1", "-1"},
    {"internalSDk:IsFinishedSignIn()", "", "false", "false"},
    {"newsBlast:SetGameObjectNameForNB('n')", R"-(setGameObjectName("n"))-"},
    {"newsBlast:StartNews(true)", "doNewsBlast()"},
    {"newsBlast:CancelShowNewsBlast()", ""},
    {"rateTool:SetGameObjectNameForRT('n')", R"-(setGameObjectName("n"))-"},
    {"rateTool:RateForID('i', 'm')", "rateUs()"},
    {"rateTool:HasRated()", "isRate()", "true", "false"},
    {"rateTool:OpenUrl('u')", R"-(openUrl("u"))-"},
    {"sharePlugin:SetGameObjectNameForShare('n')", R"-(setGameObjectName("n"))-"},
    {"sharePlugin:ShareToAll('m', 'p')", R"-(sendEmailAndFilePic("", "m", "p"))-"},
    {"sharePlugin:ShareToEmail('s', 'm', 'p')", R"-(sendEmailAndFilePic("s", "m", "p"))-"},
    {"sharePlugin:ShareToFacebook('m', 'p')", R"-(sendEmailAndFilePic("", "m", "p"))-"},
    {"sharePlugin:ShareToTwitter('m', 'p')", R"-(sendEmailAndFilePic("", "m", "p"))-"},
    {"RuntimePermissionScript.getInstance():setGameObjectName('n')", R"-(setGameObjectName("n"))-"},
    {"permissiom:requestRuntimePermissions(7, PERMISSION.kCamera + PERMISSION.kAccessCoraseLocation)",
     "requestRuntimePermissionsForVantro3D(7, 132L)"},
    {"moreGame:setGameObjectNameForMGM('n')", R"-(setGameObjName("n"))-"},
    {"moreGame:getIconsPath()", "getIconsPathForVantro3D()", R"(["a","b"])", "nil", "a,,b,"},
    {"moreGame:getButtonImagePath()", "getButtonImagePath()", "/b", ""},
    {"moreGame:getDefaultAppIconPath()", "getDefaultAppIconPath()", "/d", ""},
    {"moreGame:getFirstAppIconPath()", "getFirstAppIconPath()", "/f", ""},
    {"moreGame:getSmallButtonImagePath()", "getSmallButtonImagePath()", "/s", ""},
    {"moreGame:refresh()", "init()"},
    {"moreGame:show(MoreGameAnimationType.MGAT_EXPAND)", "show(2)"},
    {"moreGame:clickedMoreGameButton(1)", "clickedMoreGameButton(1)"},
    {"moreGame:moreGameIconChanged(2)", "moreGameIconChanged(2)"},
    {"analyticsPlugin:StartSession(AnalyticsType.AT_QUANTCAST)", "startSession(8)"},
    {"analyticsPlugin:StartAllSessions()", "startAllSessions()"},
    {"analyticsPlugin:EndSession()", "endSession()"},
    {"analyticsPlugin:SendEvent('a', 'l')", R"-(sendEvent("a", "l"))-"},
    {"analyticsPlugin:SendEvent('c', 'a', 'l', 9007199254740993LL)",
     R"-(sendEvent("c", "a", "l", 9007199254740993L))-"},
    {"analyticsPlugin:SendEvent('e', {})", R"-(sendEventByMap("e", {}))-"},
    {"analyticsPlugin:SendScreenEvent('s')", R"-(sendScreenEvent("s"))-"},
    {"analyticsPlugin:SendSubAppName('n')", R"-(setSubAppName("n"))-"},
    {"analyticsPlugin:SetDebugMode(true)", "setDebugMode(true)"},
    {"analyticsPlugin:GetDebugMode()", "getDebugMode()", "false", "true"},
    {"analyticsPlugin:SetUserProperty('k', 'v')", R"-(setUserProperties("k", "v"))-"},
    {"hub:RateUs()", "rateUs()"},
    {"hub:HasRated()", "isRate()", "true", "false"},
    {"hub:StartToCheckMicrophone()", "startToCheckMicrophone()"},
    {"hub:StopCheckingMicrophone()", "stopCheckingMicrophone()"},
    {"hub:RequestPermission()", "requestRuntimePermissionsForVantro3D(100, 8388608L)"},
    {"hub:RemoveAllAds()", "removeAd(2720) removeAd(2723) removeAd(2722) removeAd(2725) removeAd(2724)"},
    {"hub:QuitGame()", "quitGame()"},
    {"Halvork.Util.SendEventMap('e', {n = 2, ok = true, t = 'x'})", R"-(sendEventByMap("e", {n=2, ok=true, t=x}))-"},
    {"Halvork.Util.SendEventMap('e')", R"-(sendEvent("e", ""))-"},
    {"Halvork.Util.SendCanShowInterstitialAd(false)", "setCanShowAd(false)"},
};

class FacadeTest : public SdkTest {
protected:
    // Needs the global Show, which the test defines first. It turns tables into JSON and
    // everything else into text with tostring, so that Eval can read any result as a string.
    static std::string ResultOf(const Operation& operation) {
        return Eval<std::string>(fmt::format("Show({})", operation.lua));
    }
};

TEST_F(FacadeTest, EveryOperationReachesItsJavaMethodOnThePhoneAndHasADefaultElsewhere) {
    // Copies the facades from the hub into globals, so that the rows can name them directly.
    RunLua(R"(
        for _, name in ipairs{'adsPlugin', 'internalSDk', 'newsBlast', 'rateTool', 'sharePlugin', 'permissiom',
                              'moreGame', 'analyticsPlugin'} do _G[name] = hub[name] end
        function Show(result) return type(result) == 'table' and require('cjson').encode(result) or tostring(result) end)");
    // Takes the calls made so far, which would otherwise be counted against the first row. They
    // may only announce the object name to which Java sends its messages.
    EXPECT_THAT(sdk::TakeCalls(), testing::Each(R"-(setGameObjectName("[PluginManager]"))-"));

    // The rows share one script state and run in table order, so what a row sets is still set for
    // the rows after it.
    for (const Operation& operation : operations) {
        std::istringstream calls(operation.javaCalls);
        // Splits the expected calls at spaces and gives each method name the row's answer, so both
        // calls of GetBannerSize answer 50. Spaces inside arguments split too:
        // "requestRuntimePermissionsForVantro3D(7, 132L)" also yields the piece "132L)". It has no
        // bracket to cut at and is registered whole, but matches no method.
        for (std::string call; calls >> call;) sdk::Answer(call.substr(0, call.find('(')), operation.javaAnswer);

        // Set for each row, because the facades were created before the loop and must follow the
        // platform at the time of the call.
        Service<Profile>().platform = Platform::Android;
        EXPECT_EQ(ResultOf(operation), operation.onPhone) << operation.lua;
        EXPECT_EQ(fmt::to_string(fmt::join(sdk::TakeCalls(), " ")), operation.javaCalls) << operation.lua;

        // The Java answers are still in place here, so a facade that called Java on Desktop would
        // show up in the result as well as in the list of calls.
        Service<Profile>().platform = Platform::Desktop;
        EXPECT_EQ(ResultOf(operation), operation.elsewhere) << operation.lua;
        EXPECT_THAT(sdk::TakeCalls(), IsEmpty()) << operation.lua;
    }
}

TEST_F(FacadeTest, AJavaExceptionBecomesAScriptErrorAndNoReferenceLeaks) {
    // This answer makes the fake method throw instead of returning, and it stays in force for the
    // loop below.
    sdk::Answer("makeToast", "throw");
    EXPECT_THAT(LuaError("hub.internalSDk:makeToast('m')"), HasSubstr("IllegalStateException: makeToast is broken"));
    // The VM complains when local references pile up.
    RunLua(
        "local many = {} for i = 1, 200 do many['k' .. i] = 'v' pcall(hub.internalSDk.makeToast, hub.internalSDk, 'm') "
        "end "
        "hub.analyticsPlugin:SendEvent('e', many)");
    // The last call is the map; finding its final key shows that the failures before it did not
    // disturb the conversion.
    EXPECT_THAT(sdk::TakeCalls().back(), HasSubstr("k200=v"));
}

TEST_F(FacadeTest, PicturesSavedInOneSecondAreAllKeptAndAFailureIsReported) {
    RunLua(
        "hub.OnImageSaveSuccessed:AddListener(function() Note('saved') end) "
        "hub.OnImageSaveFailed:AddListener(function() Note('failed') end)");
    // Java's answer for the card path decides where albums are created, so the pictures land in
    // the test's own folder.
    sdk::Answer("getSdCardPath", dataFolder.Path());
    // The last argument is the length of the picture data, 3 bytes for 'one'.
    const auto first = Eval<std::string>("hub.sharePlugin:SaveImage('Album', 'one', 3)");
    const auto second = Eval<std::string>("hub.sharePlugin:SaveImage('Album', 'two', 3)");
    // The name is a time of 14 digits, which is the same for two pictures saved within one second.
    // Only the first is held to this pattern, as the second may need a different name.
    EXPECT_THAT(first, testing::MatchesRegex(".*/Album/[0-9]{14}\\.png"));
    // If the second picture had overwritten the first, this would read "twotwo".
    EXPECT_EQ(ReadTextFile(first) + ReadTextFile(second), "onetwo");
    EXPECT_THAT(sdk::TakeCalls(), Contains("refreshDCIM(\"" + second + "\")"));

    // No data at all is the first failure.
    RunLua("hub.internalSDk:saveToAlbum(nil, 0, 'Album')");
    // The card path now names an existing file, so no album folder can be created below it and the
    // save fails on disk.
    sdk::Answer("getSdCardPath", first);
    RunLua("hub.internalSDk:saveToAlbum('three', 5, 'Album')");
    EXPECT_THAT(TakeHeard(), ElementsAre("saved", "saved", "failed", "failed"));
}

TEST(ExceptionParserTest, TheFirstLineDecidesThePattern) {
    // The first line has a location, so that pattern is used for the rest and the noise line is
    // dropped. /src/b.x is cut to its last part. For an unknown file name the class name C stands
    // in and the line becomes 0, whatever number follows the colon.
    EXPECT_THAT(ExceptionParser::ParseStackTraceString(
                    "A.B.Run (int x) in /src/b.x:12\nnoise\nC.Go () in /<filename unknown>:3"),
                ElementsAre(StackFrame{"A.B", "Run", "b.x", "12"}, StackFrame{"C", "Go", "C", "0"}));
    EXPECT_THAT(ExceptionParser::ParseStackTraceString("C.Go()"), ElementsAre(StackFrame{"C", "Go", "C", "0"}));
    // A first line that fits neither pattern gives no frames, even though the second line would
    // fit.
    EXPECT_THAT(ExceptionParser::ParseStackTraceString("noise\nC.Go()"), IsEmpty());
}

}  // namespace
}  // namespace vantro
