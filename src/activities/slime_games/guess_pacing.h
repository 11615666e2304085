// The player gets one guess every twenty minutes. All that is kept, in the preferences, is the moment from which the
// next interval counts.
#pragma once

#include "core/util/date_time.h"

namespace vantro {

struct GuessPacing {
    static constexpr int MAX_AVAILABLE_GUESSES = 1;
    static constexpr int GUESS_MINUTES = 20;

    // A day ago, before the first guess and when the preference is no date.
    static DateTime LastGuessTime();

    static int GetAvailableGuessCount();
    static int GetSecondsToNextGuess();
    static double MinutesSinceLast();

    static void ChargeGuess();
    static void CreditGuess();
};

}  // namespace vantro
