// Stopwatches on real time, and the totals of how long the player has spent in each section of the app.
#pragma once

#include <array>
#include <optional>

#include "engine/base/analytics.h"

namespace vantro {

// All in seconds. It keeps running while the game is paused.
class VantroTimer {
public:
    static VantroTimer Start();

    float Total() const;
    // Ends the current lap and returns its length.
    float Duration();
    // Starts a lap without measuring the one before.
    void InitDuration();
    float Last() const { return lastDuration_; }
    // Starts over, and returns the total so far.
    float Reset();

private:
    double start_ = 0;
    double now_ = 0;  // When the current lap began.
    float lastDuration_ = 0;
};

enum class TimerSection { playTime, createTime, selectTime, shareTime, challengeTime, paintTime };

struct AppTimerData {
    float total = 0;
    std::optional<VantroTimer> timer;  // None while the section is stopped.
};

// At most one section runs at a time.
class AppTimer {
public:
    static AppTimer& Instance();

    void Start(TimerSection section);
    void StopAll();
    // The running section keeps running, from zero.
    void ResetAll();
    // The seconds of each section under its name, the running one's included.
    AnalyticsData GetAnalyticsData();

private:
    static constexpr std::array sectionNames{"playTime",  "createTime",    "selectTime",
                                             "shareTime", "challengeTime", "paintTime"};

    std::array<AppTimerData, sectionNames.size()> timers_;
};

}  // namespace vantro
