package com.common.android.moregame;

import standin.Recorder;

public class MoreGames {
    public static MoreGames instance = new MoreGames();

    public void setGameObjName(String a) { Recorder.call("setGameObjName", a); }
    public String getIconsPathForVantro3D() { return Recorder.call("getIconsPathForVantro3D"); }
    public String getButtonImagePath() { return Recorder.call("getButtonImagePath"); }
    public String getDefaultAppIconPath() { return Recorder.call("getDefaultAppIconPath"); }
    public String getFirstAppIconPath() { return Recorder.call("getFirstAppIconPath"); }
    public String getSmallButtonImagePath() { return Recorder.call("getSmallButtonImagePath"); }
    public void init() { Recorder.call("init"); }
    public void show(int a) { Recorder.call("show", a); }
    public void clickedMoreGameButton(int a) { Recorder.call("clickedMoreGameButton", a); }
    public void moreGameIconChanged(int a) { Recorder.call("moreGameIconChanged", a); }
}
