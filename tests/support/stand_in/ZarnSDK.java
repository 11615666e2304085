package com.common.android.utils;

import standin.Recorder;

public class ZarnSDK {
    public static ZarnSDK instance = new ZarnSDK();

    public void vantroIsReady() {
        if (!"silent".equals(Recorder.call("vantroIsReady"))) {
            Recorder.instance.send("[PluginManager]", "OnNetworkIsReady", "ready");
        }
    }
}
