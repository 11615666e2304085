// The whole Java surface of the SDK: for each module, our name for an operation, its types, and its name in Java.
// Nothing here checks the platform; the facades do.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/math.h"
#include "sdk/adapters/android_helper.h"
#include "sdk/sdk_types.h"

namespace vantro {

struct TolvAdsVantroAdapter {
    static constexpr SdkModule module = SdkModule::Ads;

    static constexpr SdkCall<bool(AdType)> showAd{module, "showAd"};
    static constexpr SdkCall<void(AdType)> removeAd{module, "removeAd"};
    static constexpr SdkCall<void(AdType, BannerAdPosition)> setPosition{module, "setBannerPosition"};
    static constexpr SdkCall<void(std::string)> setGameObjName{module, "setGameObjName"};
    static constexpr SdkCall<int(AdType)> getBannerWidth{module, "getAdBannerWidth"};
    static constexpr SdkCall<int(AdType)> getBannerHeight{module, "getAdBannerHeight"};
    static constexpr SdkCall<void()> StartAdsRequests{module, "recoveryAds"};
    static constexpr SdkCall<void()> StopAdsRequests{module, "interruptAds"};

    // In screen pixels.
    static Vector2 getBannerSize(AdType type);
};

struct TolvInternalAdapter {
    static constexpr SdkModule module = SdkModule::Internal;

    static constexpr SdkCall<void(std::string)> setGameObjName{module, "setGameObjectName"};
    static constexpr SdkCall<void()> doNewsBlast{module, "doNewsBlast"};
    static constexpr SdkCall<void()> rateUs{module, "rateUs"};
    static constexpr SdkCall<void()> rateUsInApp{module, "rateUsInApp"};
    static constexpr SdkCall<bool()> isRated{module, "isRate"};
    static constexpr SdkCall<void(std::string)> openUrl{module, "openUrl"};
    static constexpr SdkCall<std::string()> getSdcardPath{module, "getSdCardPath"};
    static constexpr SdkCall<std::string()> getAppIconPath{module, "getAppIconPath"};
    static constexpr SdkCall<std::string()> getAppName{module, "getAppName"};
    static constexpr SdkCall<void(std::string)> refreshDCIM{module, "refreshDCIM"};
    static constexpr SdkCall<void()> pickImageFromAlbum{module, "selectImageFromAlbum"};
    static constexpr SdkCall<void(std::string, std::string)> sendEmail{module, "sendMailByIntent"};
    static constexpr SdkCall<void(std::string, std::string, std::string)> sendEmailAndFilePic{module,
                                                                                              "sendEmailAndFilePic"};
    static constexpr SdkCall<void()> showMoreGames{module, "showMoreGame"};
    static constexpr SdkCall<void(std::string)> makeToast{module, "makeToast"};
    static constexpr SdkCall<bool()> checkNetworkAvailable{module, "checkNetworkAvailable"};
    static constexpr SdkCall<bool()> isTablet{module, "isTablet"};
    static constexpr SdkCall<float()> densityScale{module, "densityScale"};
    static constexpr SdkCall<int(std::string)> listAssetFiles{module, "listAssetFiles"};
    static constexpr SdkCall<void()> endSession{module, "endSession"};
    static constexpr SdkCall<void(std::string)> popAlertDialog{module, "popAlertDialog"};
    static constexpr SdkCall<void()> showNetworkAlert{module, "showNetworkAlertDlg"};
    static constexpr SdkCall<void()> showLoadingView{module, "showLoadingView"};
    static constexpr SdkCall<void()> removeLoadingView{module, "closeLoadingView"};
    static constexpr SdkCall<void()> dataSync{module, "userDataSync"};
    static constexpr SdkCall<void(std::string)> dataSyncByUserid{module, "dataManualRestore"};
    static constexpr SdkCall<bool()> isAccountAvailable{module, "isAccountLoggedin"};
    static constexpr SdkCall<std::string()> getUserData{module, "getUserData"};
    static constexpr SdkCall<std::string()> getUserID{module, "getUserId"};
    static constexpr SdkCall<void(std::string)> updateUserData{module, "updateUserData"};
    static constexpr SdkCall<void()> goAddAccount{module, "goAddAccountSetting"};
    static constexpr SdkCall<void(std::string)> openUrlInApp{module, "openUrlInAPP"};
    static constexpr SdkCall<int()> getFreeSpace{module, "getFreeSpace"};
    static constexpr SdkCall<bool()> isDebug{module, "isDebug"};
    static constexpr SdkCall<void()> enableNotification{module, "enableNotification"};
    static constexpr SdkCall<void()> disableNotification{module, "disableNotificaton"};
    static constexpr SdkCall<bool()> isSysNotificationEnable{module, "isSystemNotificationAvailable"};
    static constexpr SdkCall<bool()> getUserNotificationStatus{module, "getUserNotificationStatus"};
    static constexpr SdkCall<void()> goNotificationSetting{module, "goNotificationSetting"};
    static constexpr SdkCall<void()> goNetworkSetting{module, "goNetworkSetting"};
    static constexpr SdkCall<void()> checkAppVersion{module, "checkAppVersion"};
    static constexpr SdkCall<void()> goAppStore{module, "go2MarketDetail"};
    static constexpr SdkCall<void(std::string, std::string, std::string)> recordVantroException{
        module, "recordVantroException"};
    static constexpr SdkCall<std::string()> getMainAppUrls{module, "getMainAppDynamicUrls"};
    static constexpr SdkCall<void(std::string)> messageTriggerEvent{module, "inAppMsgTriggerEvent"};
    static constexpr SdkCall<std::string()> getCommonValue{module, "getCommonKeyValue"};
    static constexpr SdkCall<std::string()> getCountryCode{module, "getCountryCode"};
    static constexpr SdkCall<void()> startToCheckMicrophone{module, "startToCheckMicrophone"};
    static constexpr SdkCall<void()> stopCheckingMicrophone{module, "stopCheckingMicrophone"};

    // Writes a picture, named by the time, into `dir` among the shared pictures. Its path, or none when that fails.
    static std::optional<std::string> saveImageToAlbum(const std::string& dir, const std::optional<Bytes>& data);
};

struct TolvMoreGamesAdapter {
    static constexpr SdkModule module = SdkModule::MoreGames;

    static constexpr SdkCall<void(std::string)> setGameObjectName{module, "setGameObjName"};
    static constexpr SdkCall<std::string()> getJoinedIconsPath{module, "getIconsPathForVantro3D"};
    static constexpr SdkCall<std::string()> getButtonImagePath{module, "getButtonImagePath"};
    static constexpr SdkCall<std::string()> getDefaultAppIconPath{module, "getDefaultAppIconPath"};
    static constexpr SdkCall<std::string()> getFirstAppIconPath{module, "getFirstAppIconPath"};
    static constexpr SdkCall<std::string()> getSmallButtonImagePath{module, "getSmallButtonImagePath"};
    static constexpr SdkCall<void()> refresh{module, "init"};
    static constexpr SdkCall<void(MoreGameAnimationType)> show{module, "show"};
    static constexpr SdkCall<void(int)> clickedMoreGameButton{module, "clickedMoreGameButton"};
    static constexpr SdkCall<void(int)> moreGameIconChanged{module, "moreGameIconChanged"};

    static std::optional<std::vector<std::string>> getIconsPath();
};

struct TolvPermissionAdapter {
    static constexpr SdkModule module = SdkModule::Permission;

    static constexpr SdkCall<void(std::string)> setGameObjectName{module, "setGameObjectName"};
    static constexpr SdkCall<void(int, PERMISSION)> requestRuntimePermissions{module,
                                                                              "requestRuntimePermissionsForVantro3D"};
};

struct TolvAnalyticsAdapter {
    static constexpr SdkModule module = SdkModule::Analytics;

    static constexpr SdkCall<void(int)> startSession{module, "startSession"};
    static constexpr SdkCall<void()> startAllSession{module, "startAllSessions"};
    static constexpr SdkCall<void()> endSession{module, "endSession"};
    static constexpr SdkCall<void(std::string, std::string)> sendEvent{module, "sendEvent"};
    static constexpr SdkCall<void(std::string, std::string, std::string, int64_t)> sendEventWithValue{module,
                                                                                                      "sendEvent"};
    static constexpr SdkCall<void(std::string, std::map<std::string, std::string>)> sendEventByMap{module,
                                                                                                   "sendEventByMap"};
    static constexpr SdkCall<void(std::string)> sendScreen{module, "sendScreenEvent"};
    static constexpr SdkCall<void(std::string)> sendSubAppName{module, "setSubAppName"};
    static constexpr SdkCall<void(bool)> setDebugMode{module, "setDebugMode"};
    static constexpr SdkCall<bool()> getDebugMode{module, "getDebugMode"};
    static constexpr SdkCall<void(std::string, std::string)> setUserProperty{module, "setUserProperties"};
};

struct GameActivity {
    static constexpr SdkModule module = SdkModule::Activity;

    static constexpr SdkCall<void()> quitGame{module, "quitGame"};
    static constexpr SdkCall<void(bool)> setCanShowAd{module, "setCanShowAd"};
};

struct ZarnSDK {
    static constexpr SdkModule module = SdkModule::Readiness;

    static constexpr SdkCall<void()> vantroIsReady{module, "vantroIsReady"};
};

}  // namespace vantro
