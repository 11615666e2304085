/*
 * Keeps each started coroutine in a shared record and resumes it from three frame phases: physics
 * steps, ordinary waits and the end of the frame. A resume runs the task to its next wait, which
 * the record stores with the time and frame at which it began; the phase's predicate later judges
 * from these whether the wait is over. The runner's list holds the records while handles only
 * watch them, so a handle finds a released task as ended as a stopped one.
 */
#include "engine/scene/task_runner.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/reflect/describe.h"
#include "engine/scene/frame.h"

namespace vantro {

struct RunningTask {
    const Object* owner = nullptr;
    Task task;
    Wait wait;
    double waitedFrom = 0;  // On the clock that `wait` counts by.
    int64_t waitedInFrame = 0;
    // While set, the coroutine is on the call stack, and `End` must not destroy it.
    bool executing = false;
    bool ended = false;

    double Now() const {
        const Clock& clock = Service<Clock>();
        return wait.what == Wait::For::RealSeconds ? clock.Realtime() : clock.Time();
    }

    void Resume() {
        std::optional<Wait> next;
        executing = true;
        // `ended` is passed by reference, so that a stop made while the task runs is seen inside
        // `Advance`.
        const bool failed = !Guarded([&] { next = task.Advance(ended); });
        executing = false;
        // After a stop from inside, `ended` is already set but the coroutine still exists; with
        // `executing` cleared, this call destroys it.
        if (failed || !next || ended) return End();
        wait = *next;
        waitedFrom = Now();
        waitedInFrame = Service<Clock>().FrameCount();
    }

    void End() {
        ended = true;
        // Moved out first: the task's scope guards may stop it again.
        if (!executing) const Task finished = std::move(task);
    }
};

namespace {

bool IsDueThisFrame(const RunningTask& task) {
    constexpr double tolerance = 1e-6;  // Sixty frames of 1/60 s must make a second.
    if (task.wait.what == Wait::For::EndOfFrame || task.wait.what == Wait::For::FixedStep) return false;
    // The frame test keeps even a wait of 0 seconds from ending in the frame where it began. The
    // negated comparison lets a NaN duration count as due instead of waiting forever.
    return Service<Clock>().FrameCount() > task.waitedInFrame &&
           !(task.Now() - task.waitedFrom + tolerance < task.wait.seconds);
}

template <Wait::For what>
bool WaitsFor(const RunningTask& task) {
    return task.wait.what == what;
}

}  // namespace

void TaskHandle::Describe(Description<TaskHandle>& type) {
    type.Name("VantroEngine.RunningRoutine");
    type.Property("isRunning", &TaskHandle::IsRunning);
    type.Method("Stop", &TaskHandle::Stop);
}

bool TaskHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && !task->ended;
}

void TaskHandle::Stop() const {
    if (const auto task = task_.lock()) task->End();
}

Task WaitFor(TaskHandle task) {
    while (task.IsRunning()) co_await NextFrame();
}

TaskRunner::TaskRunner() {
    Frame& frame = Service<Frame>();
    frame.On(Phase::FixedTasks, [this] { ResumeDue(&WaitsFor<Wait::For::FixedStep>); });
    frame.On(Phase::Tasks, [this] { ResumeDue(&IsDueThisFrame); });
    frame.On(Phase::EndOfFrame, [this] { ResumeDue(&WaitsFor<Wait::For::EndOfFrame>); });
}

TaskHandle TaskRunner::Start(const Object& owner, Task task) {
    const auto running = std::make_shared<RunningTask>();
    running->owner = &owner;
    running->task = std::move(task);
    // Listed before its first run, so that a `StopAll` made by the task itself finds it.
    tasks_.push_back(running);
    running->Resume();
    return TaskHandle(running);
}

void TaskRunner::StopAll(const Object& owner) {
    // Over a copy, since the scope guards that `End` runs may start tasks and so grow the list.
    for (const auto& task : std::vector(tasks_)) {
        if (task->owner == &owner) task->End();
    }
}

void TaskRunner::Shutdown() {
    for (const auto& task : std::exchange(tasks_, {})) task->End();
}

void TaskRunner::ResumeDue(bool (*isDue)(const RunningTask&)) {
    // `StopAll` and `Stop` only mark a record, which leaves the indexes below valid while tasks
    // start and stop one another.
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
    // Tasks started on the way have had their turn.
    for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
        // A pointer of its own, since a task started during the resume may reallocate the list.
        const std::shared_ptr<RunningTask> task = tasks_[i];
        if (!task->ended && isDue(*task)) task->Resume();
    }
}

}  // namespace vantro
