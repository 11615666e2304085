/*
 * Works out the guess allowance from one stored UTC time compared with the present, so nothing has
 * to count down and waiting goes on while the game is closed.
 */
#include "activities/slime_games/guess_pacing.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace vantro {
namespace {

constexpr char preference[] = "LastChallengeTime";
constexpr int intervalSeconds = GuessPacing::GUESS_MINUTES * 60;
constexpr int daySeconds = 24 * 60 * 60;

}  // namespace

DateTime GuessPacing::LastGuessTime() {
    const DateTime yesterday = DateTime::UtcNow().AddSeconds(-daySeconds);
    try {
        return GetPrefsDate(preference, yesterday);
    } catch (const Error& error) {
        // Replaced, because the home screen asks in every frame.
        LogWarning("The time of the last guess is damaged, and is forgotten: {}", error.what());
        SetPrefsDate(preference, yesterday);
        return yesterday;
    }
}

double GuessPacing::MinutesSinceLast() {
    return DateTime::UtcNow().SecondsSince(LastGuessTime()) / 60;
}

int GuessPacing::GetAvailableGuessCount() {
    // After 45 minutes, 45 / 20 gives 2, which is cut to 1. A stored time well ahead of the clock
    // gives a negative quotient, raised to 0.
    return std::clamp(TruncateToInt(MinutesSinceLast()) / GUESS_MINUTES, 0, MAX_AVAILABLE_GUESSES);
}

int GuessPacing::GetSecondsToNextGuess() {
    const double left = LastGuessTime().SecondsSince(DateTime::UtcNow()) + intervalSeconds;
    return std::clamp(TruncateToInt(left), 0, intervalSeconds);
}

void GuessPacing::ChargeGuess() {
    // Guesses that were not made do not pile up.
    const bool wasDue = MinutesSinceLast() >= GUESS_MINUTES;
    // With the stored time 30 minutes back, the present replaces it. With it 5 minutes back, it
    // moves to 15 minutes ahead, and 35 minutes must pass before the next guess.
    SetPrefsDate(preference, wasDue ? DateTime::UtcNow() : LastGuessTime().AddSeconds(intervalSeconds));
}

void GuessPacing::CreditGuess() {
    SetPrefsDate(preference, LastGuessTime().AddSeconds(-intervalSeconds));
}

}  // namespace vantro
