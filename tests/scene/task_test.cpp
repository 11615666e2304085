/*
 * Follows coroutine tasks through waiting, being interrupted and losing their owner. Tasks are
 * started on a component and advance as frames are stepped, and each leaves notes for the test to
 * compare. Scope guards inside the tasks show whether clean-up runs when a task does not reach its
 * end.
 */
#include "engine/base/clock.h"
#include "support/engine_test.h"

namespace vantro {
namespace {

class TaskTest : public EngineTest {
protected:
    // The frame number in the note shows when a step ran, not just that it did.
    void Note(const std::string& what) { notes.push_back(fmt::format("{} {}", what, Service<Clock>().FrameCount())); }

    Task EveryWait() {
        Note("start");
        co_await EndOfFrame();
        Note("end of frame");
        co_await NextFrame();
        Note("next");
        co_await WaitSeconds(1);
        Note("second");
    }

    Task Inner(std::function<void()> action) {
        const ScopeGuard cleanUp([this] { Note("inner clean-up"); });
        // The wait makes the action run during a later step, after `StartTask` has returned and
        // the test's handle has been assigned.
        co_await NextFrame();
        action();
    }

    Task Outer(std::function<void()> action) {
        // Declared before the inner task, so it is destroyed after it: the inner clean-up is noted
        // before the outer one.
        const ScopeGuard cleanUp([this] { Note("outer clean-up"); });
        Task inner = Inner(action);
        co_await inner;
        Note("end action");
    }

    std::vector<std::string> notes;
    Component& owner = Spawn<Component>();
};

TEST_F(TaskTest, RunsAtOnceAndThenAtEachWaitsEnd) {
    const TaskHandle task = owner.StartTask(EveryWait());
    Step(70);
    // "start" is noted before the first frame. The one-second wait goes from frame 2 to frame 62,
    // so a step lasts a sixtieth of a second.
    EXPECT_THAT(notes, ElementsAre("start 0", "end of frame 1", "next 2", "second 62"));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(TaskTest, AStopOrAFailureRunsTheGuardsAndSkipsTheEndActions) {
    TaskHandle task;
    const std::function<void()> interruptions[] = {
        [&] { task.Stop(); },
        [&] { throw Error("failed"); },
        [&] { DestroyImmediate(&owner.GetGameObject()); },
    };
    for (const auto& interrupt : interruptions) {
        notes.clear();
        task = owner.StartTask(Outer(interrupt));
        Step();
        // Exactly two notes are allowed, so "end action" must not appear.
        EXPECT_THAT(notes, ElementsAre(HasSubstr("inner clean-up"), HasSubstr("outer clean-up")));
        EXPECT_FALSE(task.IsRunning());
    }
    EXPECT_THAT(TakeUncaught(), ElementsAre("failed"));
}

TEST_F(TaskTest, OutlivesDisablingButNotDeactivation) {
    const TaskHandle task = owner.StartTask(EveryWait());
    owner.SetEnabled(false);
    Step();
    EXPECT_TRUE(task.IsRunning());
    // Deactivating the object ends the task at once, without a step, while disabling the component
    // alone does not.
    owner.GetGameObject().SetActive(false);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_FALSE(owner.StartTask(EveryWait()).IsRunning());
}

}  // namespace
}  // namespace vantro
