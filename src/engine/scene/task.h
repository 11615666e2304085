// A resumable routine of the main thread, written as a coroutine:
//
//     Task Lamp::Blink(int times) {
//         ScopeGuard restore([this] { SetLit(true); });  // Also runs when the task fails or is stopped.
//         for (int i = 0; i < times; ++i) {
//             SetLit(i % 2 == 0);
//             co_await WaitSeconds(0.5f);
//         }
//         co_await FadeOut();  // Another task, run as part of this one; its errors arrive here.
//     }
//
// It does nothing until it is awaited or given to `Component::StartTask`. Take parameters by value, and hold objects
// other than the task's owner by `Ref`.
//
// g++ 12 miscompiles a lambda, an aggregate temporary or a `?:` inside a `co_await` expression: name those first. A
// coroutine that is itself a lambda loses its captures: use a member or a free function.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/reflect/object.h"

namespace vantro {

// What a task is waiting for.
class Wait {
public:
    enum class For { NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep };

    explicit Wait(For kind = For::NextFrame, float duration = 0) : what(kind), seconds(duration) {}

    bool await_ready() const { return false; }
    void await_resume() const {}
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        waiting.promise().wait = *this;
    }

    For what;
    float seconds;
};

Wait NextFrame();
Wait WaitSeconds(float seconds);      // Of scaled time, and at least until the next frame.
Wait WaitRealSeconds(float seconds);  // Whatever the time scale.
Wait EndOfFrame();                    // After drawing: in this frame, unless that point has passed.
Wait FixedStep();                     // After the next physics step.

class [[nodiscard]] Task {
public:
    struct promise_type {
        Wait wait;
        Task* child = nullptr;  // The task being awaited; it lives in this coroutine's frame.
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    // An unfinished task ends where it waits; only its scope guards run.
    ~Task();

    static void Describe(Description<Task>& type);

    bool IsDone() const { return !handle_ || handle_.done(); }

    // Runs up to the next wait and returns it, or to the end and raises the task's error if it had one. `stopped` may
    // turn true meanwhile; a task that awaits another then goes no further.
    std::optional<Wait> Advance(const bool& stopped);
    // Runs to the end inside the call, skipping every wait.
    void RunToEnd();

    bool await_ready() const { return IsDone(); }
    void await_suspend(Handle parent) { parent.promise().child = this; }
    void await_resume() const;

private:
    explicit Task(Handle handle) : handle_(handle) {}

    std::optional<Wait> Resume(const bool& stopped);

    Handle handle_;
};

}  // namespace vantro
