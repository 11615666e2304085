package com.common.android.analyticscenter;

import standin.Recorder;

public class AnalyticsManager {
    public static AnalyticsManager instance = new AnalyticsManager();

    public void startSession(int a) { Recorder.call("startSession", a); }
    public void startAllSessions() { Recorder.call("startAllSessions"); }
    public void endSession() { Recorder.call("endSession"); }
    public void sendEvent(String a, String b) { Recorder.call("sendEvent", a, b); }
    public void sendEvent(String a, String b, String c, long d) { Recorder.call("sendEvent", a, b, c, d); }
    public void sendEventByMap(String a, java.util.HashMap<String, String> b) { Recorder.call("sendEventByMap", a, b); }
    public void sendScreenEvent(String a) { Recorder.call("sendScreenEvent", a); }
    public void setSubAppName(String a) { Recorder.call("setSubAppName", a); }
    public void setDebugMode(boolean a) { Recorder.call("setDebugMode", a); }
    public boolean getDebugMode() { return Boolean.parseBoolean(Recorder.call("getDebugMode")); }
    public void setUserProperties(String a, String b) { Recorder.call("setUserProperties", a, b); }
}
