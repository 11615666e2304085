/*
 * Publishes the device adapter to scripts as one large table and gives C++ the smaller set of
 * member functions below it. Most entries go through the gate unchanged. The lambdas at the end of
 * the table adapt arguments, replace a result, or stand in with constants for operations that have
 * no SDK call. Saving a picture and registering the listener for it come from PictureSaver, which
 * holds the only state.
 */
#include "engine/base/profile.h"
#include "sdk/facades/facades.h"
#include "sdk/facades/gate.h"

namespace vantro {

using Device = TolvInternalAdapter;

void InternalSDKManagerScript::Describe(Description<InternalSDKManagerScript>& type) {
    using Self = InternalSDKManagerScript;
    type.Name("InternalSDKManagerScript").Constructor<>();
    type.Method("setGameObjectNameForInternal", &Self::setGameObjectNameForInternal);
    type.Method("popAlertDialog", &Self::popAlertDialog);
    Forward(type, "showNetworkAlert", Device::showNetworkAlert);
    type.Method("checkNetworkAvailable", &Self::checkNetworkAvailable);
    Forward(type, "isTablet", Device::isTablet);
    Forward(type, "showMoreGames", Device::showMoreGames);
    Forward(type, "doNewsBlast", Device::doNewsBlast);
    Forward(type, "refreshDCIM", Device::refreshDCIM);
    Forward(type, "getSDCardPath", Device::getSdcardPath);
    Forward(type, "getAppIconPath", Device::getAppIconPath);
    Forward(type, "getAppName", Device::getAppName);
    type.Method("makeToast", &Self::makeToast);
    Forward(type, "listAssetFiles", Device::listAssetFiles);
    Forward(type, "densityScale", Device::densityScale);
    type.Method("rateUs", &Self::rateUs);
    Forward(type, "sendEmail", Device::sendEmail);
    Forward(type, "sendEmailAndFilePic", Device::sendEmailAndFilePic);
    Forward(type, "endSession", Device::endSession);
    type.Method("showLoadingView", &Self::showLoadingView);
    type.Method("removeLoadingView", &Self::removeLoadingView);
    Forward(type, "getUserData", Device::getUserData);
    // Script names and adapter names differ in several entries, here dataSyncForAndroid and
    // dataSync. Scripts look up the text on the left, so renaming an adapter operation must leave
    // that text alone.
    Forward(type, "dataSyncForAndroid", Device::dataSync);
    Forward(type, "dataSyncByUserid", Device::dataSyncByUserid);
    Forward(type, "isAccountAvailable", Device::isAccountAvailable);
    Forward(type, "getUserID", Device::getUserID);
    Forward(type, "goAccountSetting", Device::goAddAccount);
    Forward(type, "goNetworkSetting", Device::goNetworkSetting);
    Forward(type, "isSysNotificationEnabled", Device::isSysNotificationEnable);
    Forward(type, "isUserNotificationEnabled", Device::getUserNotificationStatus);
    Forward(type, "getFreeSpaceSize", Device::getFreeSpace);
    Forward(type, "openUrlInApp", Device::openUrlInApp);
    type.Method("isTestMode", &Self::isTestMode);
    Forward(type, "startAutoRateUs", Device::rateUsInApp);
    Forward(type, "goToNotificationSettings", Device::goNotificationSetting);
    Forward(type, "checkVersion", Device::checkAppVersion);
    type.Method("hasNotch", &Self::hasNotch);
    Forward(type, "RecordCustomException", Device::recordVantroException);
    Forward(type, "pickImageFromAlbum", Device::pickImageFromAlbum);
    type.Method("getMainAppUrls", &Self::getMainAppUrls);
    Forward(type, "getCommonValue", Device::getCommonValue);
    Forward(type, "getCountryCode", Device::getCountryCode);
    type.Method("startToCheckMicrophone", &Self::startToCheckMicrophone);
    type.Method("stopCheckingMicrophone", &Self::stopCheckingMicrophone);
    // Takes the folder last, where ShareControllerScript's SaveImage takes it first. The path is
    // dropped, so a script learns the outcome only from the message to the registered object.
    type.Method("saveToAlbum", [](Self& self, const std::optional<Bytes>& picture, int /*length*/,
                                  const std::string& folder) { self.SavePicture(folder, picture); });
    type.Method("setUserData", [](Self&, const std::string& json) {
        Gated(Device::updateUserData, json);
        // The result says whether there is an SDK to take the data, not whether the update
        // succeeded.
        return HasSdk();
    });
    type.Method("switchNotificationStatus",
                [](Self&, bool on) { Gated(on ? Device::enableNotification : Device::disableNotification); });
    type.Method("goToAppStore", [](Self&) {
        Gated(Device::goAppStore);
        // False is the answer in every case, even after the store call was made.
        return false;
    });
    type.Method("messageTriggerEvent", [](Self&, const std::optional<std::string>& event) {
        // A null or empty event is dropped before the gate, so the adapter only sees a text with
        // content.
        if (event && !event->empty()) Gated(Device::messageTriggerEvent, *event);
    });
    // Scripts call these, but the SDK has nothing behind them.
    for (const char* name :
         {"startToCheckNetwork", "registerNotification", "SignInWithApple", "SignInWithFacebook", "SignInWithWeChat"}) {
        // Empty bodies keep such script calls valid while nothing happens.
        type.Method(name, [](Self&) {});
    }
    type.Method("setLanguage", [](Self&, const std::string&) {});
    type.Method("isInCN", [](Self&) { return false; });
    // A number, not a bool: a script that tests it for truth would have to compare it, as -1 is
    // not zero.
    type.Method("IsSignedIn", [](Self&) { return -1; });
    type.Method("IsFinishedSignIn", [](Self&) { return false; });
}

void InternalSDKManagerScript::popAlertDialog(const std::string& message) {
    Gated(Device::popAlertDialog, message);
}

void InternalSDKManagerScript::rateUs() {
    Gated(Device::rateUs);
}

void InternalSDKManagerScript::showLoadingView() {
    Gated(Device::showLoadingView);
}

void InternalSDKManagerScript::removeLoadingView() {
    Gated(Device::removeLoadingView);
}

void InternalSDKManagerScript::makeToast(const std::string& text) {
    Gated(Device::makeToast, text);
}

bool InternalSDKManagerScript::checkNetworkAvailable() {
    return Gated(Device::checkNetworkAvailable);
}

std::string InternalSDKManagerScript::getMainAppUrls() {
    return Gated(Device::getMainAppUrls);
}

void InternalSDKManagerScript::startToCheckMicrophone() {
    Gated(Device::startToCheckMicrophone);
}

void InternalSDKManagerScript::stopCheckingMicrophone() {
    Gated(Device::stopCheckingMicrophone);
}

bool InternalSDKManagerScript::isTestMode() {
    // Without an SDK the run counts as a test, as GetDebugMode in AnalyticsSDKScript does; a plain
    // gated call would answer false. The order matters, since isDebug must not be reached without
    // an SDK.
    return !HasSdk() || Device::isDebug();
}

// Off the phone, a very long window stands for a screen with a notch.
bool InternalSDKManagerScript::hasNotch() {
    const Screen& screen = Service<Screen>();
    // Both directions are tested, so portrait and landscape give the same answer. The ratio must
    // be above 2: 2340 by 1080 passes, as 2340 > 2160, while 2160 by 1080 does not.
    return !Service<Profile>().IsMobile() && (screen.width > 2 * screen.height || screen.height > 2 * screen.width);
}

}  // namespace vantro
