package com.vantro.player;

/** Where the game finds the activity that it runs in. */
public final class Player {
    private Player() {}

    /** Set by the activity. */
    public static Object currentActivity;
}
