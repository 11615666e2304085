package com.common.android;

import standin.Recorder;

public class InternalInterfaceManager {
    public static InternalInterfaceManager instance = new InternalInterfaceManager();

    public void setGameObjectName(String a) { Recorder.call("setGameObjectName", a); }
    public void doNewsBlast() { Recorder.call("doNewsBlast"); }
    public void rateUs() { Recorder.call("rateUs"); }
    public void rateUsInApp() { Recorder.call("rateUsInApp"); }
    public boolean isRate() { return Boolean.parseBoolean(Recorder.call("isRate")); }
    public void openUrl(String a) { Recorder.call("openUrl", a); }
    public String getSdCardPath() { return Recorder.call("getSdCardPath"); }
    public String getAppIconPath() { return Recorder.call("getAppIconPath"); }
    public String getAppName() { return Recorder.call("getAppName"); }
    public void refreshDCIM(String a) { Recorder.call("refreshDCIM", a); }
    public void selectImageFromAlbum() { Recorder.call("selectImageFromAlbum"); }
    public void sendMailByIntent(String a, String b) { Recorder.call("sendMailByIntent", a, b); }
    public void sendEmailAndFilePic(String a, String b, String c) { Recorder.call("sendEmailAndFilePic", a, b, c); }
    public void showMoreGame() { Recorder.call("showMoreGame"); }
    public void makeToast(String a) { Recorder.call("makeToast", a); }
    public boolean checkNetworkAvailable() { return Boolean.parseBoolean(Recorder.call("checkNetworkAvailable")); }
    public boolean isTablet() { return Boolean.parseBoolean(Recorder.call("isTablet")); }
    public float densityScale() { return Float.parseFloat(Recorder.call("densityScale")); }
    public int listAssetFiles(String a) { return Integer.parseInt(Recorder.call("listAssetFiles", a)); }
    public void endSession() { Recorder.call("endSession"); }
    public void popAlertDialog(String a) { Recorder.call("popAlertDialog", a); }
    public void showNetworkAlertDlg() { Recorder.call("showNetworkAlertDlg"); }
    public void showLoadingView() { Recorder.call("showLoadingView"); }
    public void closeLoadingView() { Recorder.call("closeLoadingView"); }
    public void userDataSync() { Recorder.call("userDataSync"); }
    public void dataManualRestore(String a) { Recorder.call("dataManualRestore", a); }
    public boolean isAccountLoggedin() { return Boolean.parseBoolean(Recorder.call("isAccountLoggedin")); }
    public String getUserData() { return Recorder.call("getUserData"); }
    public String getUserId() { return Recorder.call("getUserId"); }
    public void updateUserData(String a) { Recorder.call("updateUserData", a); }
    public void goAddAccountSetting() { Recorder.call("goAddAccountSetting"); }
    public void openUrlInAPP(String a) { Recorder.call("openUrlInAPP", a); }
    public int getFreeSpace() { return Integer.parseInt(Recorder.call("getFreeSpace")); }
    public boolean isDebug() { return Boolean.parseBoolean(Recorder.call("isDebug")); }
    public void enableNotification() { Recorder.call("enableNotification"); }
    public void disableNotificaton() { Recorder.call("disableNotificaton"); }
    public boolean isSystemNotificationAvailable() { return Boolean.parseBoolean(Recorder.call("isSystemNotificationAvailable")); }
    public boolean getUserNotificationStatus() { return Boolean.parseBoolean(Recorder.call("getUserNotificationStatus")); }
    public void goNotificationSetting() { Recorder.call("goNotificationSetting"); }
    public void goNetworkSetting() { Recorder.call("goNetworkSetting"); }
    public void checkAppVersion() { Recorder.call("checkAppVersion"); }
    public void go2MarketDetail() { Recorder.call("go2MarketDetail"); }
    public void recordVantroException(String a, String b, String c) { Recorder.call("recordVantroException", a, b, c); }
    public String getMainAppDynamicUrls() { return Recorder.call("getMainAppDynamicUrls"); }
    public void inAppMsgTriggerEvent(String a) { Recorder.call("inAppMsgTriggerEvent", a); }
    public String getCommonKeyValue() { return Recorder.call("getCommonKeyValue"); }
    public String getCountryCode() { return Recorder.call("getCountryCode"); }

    /** A thread of the SDK's own, which runs until it is told to stop. */
    private Thread microphone;

    public void startToCheckMicrophone() {
        Recorder.call("startToCheckMicrophone");
        if (microphone != null) return;
        microphone = new Thread(() -> {
            while (!Thread.interrupted()) java.util.concurrent.locks.LockSupport.park();
        });
        microphone.start();
    }

    public void stopCheckingMicrophone() throws InterruptedException {
        Recorder.call("stopCheckingMicrophone");
        if (microphone == null) return;
        microphone.interrupt();
        microphone.join();
        microphone = null;
    }
}
