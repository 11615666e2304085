package com.vantro.player;

/** The way from Java into the game. */
public final class ObjectMessageChannel {
    private ObjectMessageChannel() {}

    /** Calls a method on the scene object of that name, in the next frame. Any thread may send. */
    public static native void send(String object, String method, String text);
}
