package com.common.android.permission;

import standin.Recorder;

public class PermissionHelper {
    public static PermissionHelper instance = new PermissionHelper();

    public void setGameObjectName(String a) { Recorder.call("setGameObjectName", a); }
    public void requestRuntimePermissionsForVantro3D(int a, long b) { Recorder.call("requestRuntimePermissionsForVantro3D", a, b); }
}
