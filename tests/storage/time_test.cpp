/*
 * Checks dates, stopwatches, section timers and the first-run event against a controlled clock.
 * The fixture fixes the time zone and the start time, and the clock then moves by the steps a test
 * takes, so exact texts and durations can be compared. Steps of 0.25 seconds add up without
 * rounding errors.
 */
#include <cstdlib>

#include "core/services/analytics_utils.h"
#include "core/services/app_timer.h"
#include "engine/base/clock.h"
#include "engine/io/preferences.h"
#include "support/lua.h"

namespace vantro {
namespace {

using namespace std::chrono;
using testing::Not;
using testing::StartsWith;

class TimeTest : public EngineTest {
protected:
    TimeTest() {
        // The sign in TZ counts westwards, so -05:30 means 5 hours 30 minutes ahead of UTC: 19:07
        // on 5 March is 00:37 on 6 March locally. The destructor unsets it, since the variable
        // belongs to the whole process.
        setenv("TZ", "EAST-05:30", 1);
        tzset();
        Service<Clock>().startUtc = sys_days(2024y / March / 5) + 19h + 7min + 9250ms;
    }
    ~TimeTest() override {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(TimeTest, DateTextsHoldTicksAndKind) {
    // 638452624292500000 ticks, with bit 62 or bit 63.
    EXPECT_EQ(DateToStr(DateTime::UtcNow()), "5250138642719887904");
    // A local time keeps its UTC ticks and sets bit 63, which makes the number negative:
    // 638452624292500000 - 2^63.
    EXPECT_EQ(DateToStr(DateTime::Now()), "-8584919412562275808");
    // In the last case the ticks wrap to 198000000000 below zero, which is 19800 seconds or 5
    // hours 30 minutes before the calendar. The zone's offset brings the shown time back to its
    // first minute.
    const std::pair<const char*, const char*> cases[] = {
        {"5250138642719887904", "2024-03-05 19:07"},
        {"-8584919412562275808", "2024-03-06 00:37"},
        {"0", "0001-01-01 00:00"},
        {"3155378975999999999", "9999-12-31 23:59"},
        {"-4611686216427387904", "0001-01-01 00:00"},  // Local, with its instant before the calendar begins.
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(StrToDate(text).Format("yyyy-MM-dd HH:mm"), shown);
        EXPECT_EQ(DateToStr(StrToDate(text)), text);
    }
    EXPECT_EQ(ErrorOf([] { StrToDate("12 May"); }), "Unable to Parse date string: 12 May");
    // No text, a number beyond 64 bits, and one tick past the last moment of 9999.
    for (const char* bad : {"", "99999999999999999999", "3155378976000000000"}) {
        EXPECT_THAT(ErrorOf([&] { StrToDate(bad); }), HasSubstr("date")) << bad;
    }
}

TEST_F(TimeTest, ScriptsFormatAndStoreDates) {
    EXPECT_EQ(Eval<std::string>(R"(GameUtils.DateTimeUtcNowFormat("ddd d MMM yy, h:mm:ss.ff tt 'day' \\d"))"),
              "Tue 5 Mar 24, 7:07:09.25 PM day d");
    // Lower-case "mm" means minutes even after the year, and "hh" shows midnight as 12: 2024, 37,
    // 06, 12, 37, 09.
    EXPECT_EQ(Eval<std::string>("GameUtils.DateTimeNowFormat('yyyymmddhhmmss zzz')"), "20243706123709 +05:30");
    // The clock stands still between steps, so the two readings of UtcNow differ by exactly the
    // 86400 seconds subtracted.
    RunLua(R"(
        local yesterday = DateTime.UtcNow:AddSeconds(-86400)
        assert(GameUtils.GetPrefsDate("when", yesterday) == yesterday)
        GameUtils.SetPrefsDate("when", DateTime.UtcNow)
        assert(GameUtils.GetPrefsDate("when", yesterday):SecondsSince(yesterday) == 86400))");
    EXPECT_THAT(LuaError("DateTime.Now:AddSeconds(0/0)"), HasSubstr("calendar"));
}

TEST_F(TimeTest, AStopwatchMeasuresLapsWhileTheGameIsPaused) {
    Service<Clock>().timeScale = 0;
    Step(4, 0.25);
    VantroTimer timer = VantroTimer::Start();
    Step(8, 0.25);
    EXPECT_EQ(timer.Duration(), 2);
    Step(4, 0.25);
    timer.InitDuration();
    // Last returns what Duration last measured, 2, although 3 seconds had passed when InitDuration
    // began the new lap. Reset returns the whole 3 seconds and clears the total.
    EXPECT_EQ(timer.Last(), 2);
    EXPECT_EQ(timer.Duration(), 0);
    EXPECT_EQ(timer.Reset(), 3);
    EXPECT_EQ(timer.Total(), 0);
}

TEST_F(TimeTest, OneSectionRunsAtATimeAndNoneCountsTwice) {
    AppTimer& timer = AppTimer::Instance();
    const auto reportAfter = [&](int seconds) {
        Step(seconds * 4, 0.25);
        return ToString(timer.GetAnalyticsData());
    };
    timer.Start(TimerSection::playTime);
    Step(40, 0.25);
    timer.Start(TimerSection::createTime);
    EXPECT_EQ(reportAfter(5),
              "playTime: 10, createTime: 5, selectTime: 0, shareTime: 0, challengeTime: 0, paintTime: 0");
    // The report includes the section still running. Asking twice must give 5 and then 10, not
    // count the first 5 seconds again.
    EXPECT_THAT(reportAfter(5), StartsWith("playTime: 10, createTime: 10,"));
    Step(4, 0.25);
    // ResetAll drops all sums but leaves createTime running, so the 2 seconds that follow count.
    // The second StopAll adds nothing, and neither do the 5 seconds after it.
    timer.ResetAll();
    Step(8, 0.25);
    timer.StopAll();
    timer.StopAll();
    EXPECT_THAT(reportAfter(5), StartsWith("playTime: 0, createTime: 2,"));
}

TEST_F(TimeTest, TheFirstRunIsReportedOnce) {
    const auto firstInit = Contains(StartsWith("Analytics event FirstInit {activeTier: "));
    const DateTime first = AnalyticsUtils::CheckFirstRunTime();
    EXPECT_EQ(first, DateTime::UtcNow());
    EXPECT_THAT(TakeLog(), firstInit);

    Restart();
    EXPECT_EQ(AnalyticsUtils::CheckFirstRunTime(), first);
    // An unreadable date counts as the present moment with a warning. The text is kept and the
    // event is not sent again, so a damaged entry does not pass for a first run.
    Service<Preferences>().SetString("FirstRunTime", "long ago");
    EXPECT_EQ(AnalyticsUtils::CheckFirstRunTime(), DateTime::UtcNow());
    EXPECT_THAT(TakeLog(), testing::AllOf(Not(firstInit), Contains("Invalid firstRunTime")));
    EXPECT_EQ(Service<Preferences>().GetString("FirstRunTime"), "long ago");
}

TEST_F(TimeTest, ARefusedEventIsOnlyAWarning) {
    Service<Analytics>().enabled = false;
    EXPECT_EQ(AnalyticsUtils::AnalyticsEvent("GuessDone", {{"guessStatus", "wrong"}}),
              AnalyticsResult::AnalyticsDisabled);
    EXPECT_THAT(TakeLog(), ElementsAre("Analytics event failed for 'GuessDone'. Result: AnalyticsDisabled"));
}

}  // namespace
}  // namespace vantro
