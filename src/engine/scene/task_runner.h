// Resumes the started tasks when what they wait for has come, in the order in which they were started.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/task.h"

namespace vantro {

struct RunningTask;

// Names a started task. Dropping the handle does not stop the task.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : task_(std::move(task)) {}

    static void Describe(Description<TaskHandle>& type);

    bool IsRunning() const;
    // Ends the task at once, or, from inside the task or a callback that it made, at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningTask> task_;
};

// Waits for a task that runs on its own, however it ends.
Task WaitFor(TaskHandle task);

class TaskRunner {
public:
    TaskRunner();

    // Runs the task up to its first wait. An error in it is logged and ends it.
    TaskHandle Start(const Object& owner, Task task);
    void StopAll(const Object& owner);

    void Shutdown();

private:
    void ResumeDue(bool (*isDue)(const RunningTask&));

    std::vector<std::shared_ptr<RunningTask>> tasks_;
};

}  // namespace vantro
