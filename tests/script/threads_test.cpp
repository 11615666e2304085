/*
 * Steps script threads frame by frame and checks when they end, what they report and what stops
 * with them. Scripts start them through Thread.Start, often keeping the result in the global
 * thread so that C++ can ask for isRunning between frames. Errors raised inside a thread do not
 * reach RunLua; they are collected for TakeUncaught.
 */
#include "engine/base/clock.h"
#include "script/workshop.h"

namespace vantro {
namespace {

using ScriptThreads = WorkshopTest;

TEST_F(ScriptThreads, EachWaitLastsAsLongAsItSays) {
    // A wait on something that takes 4 frames counts 5, as the waiting thread goes on one frame
    // after its target is done.
    const std::pair<std::string, int> cases[] = {
        {"Thread.WaitFrames(0)", 0},
        {"Thread.WaitFrames()", 1},
        {"Thread.WaitFrames(3)", 3},
        {"coroutine.yield()", 1},
        {"Thread.WaitEndOfFrame()", 1},
        {"Thread.WaitSeconds(0.5)", 60},
        {"Thread.WaitRealSeconds(0.5)", 30},
        {"Thread.WaitFor({isDone = true})", 0},
        {"local order = Order() Thread.Start(function() Thread.WaitFrames(4) order.isDone = true end)"
         "Thread.WaitFor(order)",
         5},
        {"Thread.WaitFor(Thread.Start(Thread.WaitFrames, 4))", 5},
        {"Thread.WaitFor(m:Turn(4)) assert(m.turns == 4)", 5},
    };
    // Half speed tells game time from real time: at 60 frames a second, 0.5 real seconds take 30
    // frames and 0.5 game seconds 60.
    Service<Clock>().timeScale = 0.5f;
    for (const auto& [wait, expectedFrames] : cases) {
        RunLua("thread = Thread.Start(function() " + wait + " end)");
        int frames = 0;
        // The limit turns a thread that never ends into a wrong count instead of a hang.
        for (; frames < 100 && Eval<bool>("thread.isRunning"); ++frames) Step();
        EXPECT_EQ(frames, expectedFrames) << wait;
    }
}

TEST_F(ScriptThreads, AnErrorEndsOnlyItsThreadAndNamesItsLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"error('oops')", "test:2: oops"},
        {"Thread.WaitFor(m)", "test:2: A thread cannot wait for Shop.Machine"},
        {"Thread.WaitFor(m:Turn(-1))", "test:2: It turns one way only"},
        {"Thread.WaitSeconds('soon')", "test:2: The length of a wait"},
    };
    for (const auto& [mistake, message] : cases) {
        RunLua("Thread.Start(function() Thread.WaitFrames(1)\n" + mistake + " error('went on') end)");
        Step(2);
        EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr(message)));
    }
    EXPECT_THAT(LuaError("Thread.WaitFrames(1)"), HasSubstr("test:1: Only a function run by Thread.Start"));
}

TEST_F(ScriptThreads, ARoutineEndsWithItsThreadOrItsComponent) {
    RunLua("thread = Thread.Start(Thread.WaitFor, m:Turn(100))");
    Step(3);
    RunLua("thread:Stop()");
    Step(3);
    // A routine that outlived its thread would have reached 6.
    EXPECT_EQ(machine->turns, 3);

    RunLua("late = m:Turn(1) thread = Thread.Start(Thread.WaitFor, m:Turn(100)) V.Object.Destroy(m)");
    Step(2);
    EXPECT_FALSE(Eval<bool>("thread.isRunning"));
    RunLua("Thread.Start(Thread.WaitFor, late)");
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("destroyed")));
}

TEST_F(ScriptThreads, BeatsFollowTheFrameAndSurviveAFailingListener) {
    // once stands first and removes itself during the beat, so the next listener must be neither
    // skipped nor stopped by its error.
    RunLua(R"(
        beats = {}
        local function once() UpdateBeat:RemoveListener(once) error("off beat") end
        UpdateBeat:AddListener(once)
        for _, name in ipairs({"LateUpdateBeat", "UpdateBeat", "FixedUpdateBeat"}) do
            _G[name]:AddListener(function(seconds) table.insert(beats, ("%s %.2f"):format(name, seconds)) end)
        end)");
    // 0.05 s holds two fixed steps of 0.02, with 0.01 left over.
    Step(1, 0.05);
    EXPECT_THAT(Eval<std::vector<std::string>>("beats"),
                ElementsAre("FixedUpdateBeat 0.02", "FixedUpdateBeat 0.02", "UpdateBeat 0.05", "LateUpdateBeat 0.05"));
    Step();
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("off beat")));
}

}  // namespace
}  // namespace vantro
