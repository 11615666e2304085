package com.common.android.ads;

import standin.Recorder;

public class AdsManager {
    public static AdsManager instance = new AdsManager();

    public boolean showAd(int a) { return Boolean.parseBoolean(Recorder.call("showAd", a)); }
    public void removeAd(int a) { Recorder.call("removeAd", a); }
    public void setBannerPosition(int a, int b) { Recorder.call("setBannerPosition", a, b); }
    public void setGameObjName(String a) { Recorder.call("setGameObjName", a); }
    public int getAdBannerWidth(int a) { return Integer.parseInt(Recorder.call("getAdBannerWidth", a)); }
    public int getAdBannerHeight(int a) { return Integer.parseInt(Recorder.call("getAdBannerHeight", a)); }
    public void recoveryAds() { Recorder.call("recoveryAds"); }
    public void interruptAds() { Recorder.call("interruptAds"); }
}
