/*
 * Runs coroutines step by step. `Resume` goes down to the innermost awaited task, continues it and
 * returns what it waits for, or nothing at the end; `Advance` then also rethrows an error the task
 * ended with.
 */
#include "engine/scene/task.h"

#include "engine/reflect/describe.h"

namespace vantro {

Wait NextFrame() {
    return Wait(Wait::For::NextFrame);
}

Wait WaitSeconds(float seconds) {
    return Wait(Wait::For::Seconds, seconds);
}

Wait WaitRealSeconds(float seconds) {
    return Wait(Wait::For::RealSeconds, seconds);
}

Wait EndOfFrame() {
    return Wait(Wait::For::EndOfFrame);
}

Wait FixedStep() {
    return Wait(Wait::For::FixedStep);
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

void Task::Describe(Description<Task>& type) {
    type.Name("VantroEngine.Routine");
}

// `stopped` is a reference because it may change while the coroutine runs, within this very call.
std::optional<Wait> Task::Advance(const bool& stopped) {
    const std::optional<Wait> wait = Resume(stopped);
    if (!wait) await_resume();
    return wait;
}

void Task::RunToEnd() {
    const bool stopped = false;
    // The returned waits are ignored, so the task is resumed again at once.
    while (Advance(stopped)) {
    }
}

void Task::await_resume() const {
    // The error is taken out as it is thrown, so a second call does not throw it again.
    if (handle_ && handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
}

// A loop, not symmetric transfer, which overflows the stack in unoptimised and sanitized builds.
std::optional<Wait> Task::Resume(const bool& stopped) {
    while (!IsDone()) {
        promise_type& promise = handle_.promise();
        if (promise.child) {
            if (const std::optional<Wait> wait = promise.child->Resume(stopped)) return wait;
            // Stopped by the time its child has ended: the child's error is still raised, but the
            // parent is not resumed. A wait is returned because an empty result would mean that
            // this task had ended.
            if (stopped) {
                promise.child->await_resume();
                return NextFrame();
            }
            promise.child = nullptr;
        }
        handle_.resume();
        // Suspended without a new child means that the task set a wait of its own. With a child,
        // the loop goes round and runs it at once.
        if (!handle_.done() && !promise.child) return promise.wait;
    }
    return std::nullopt;
}

}  // namespace vantro
