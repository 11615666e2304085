/*
 * Turns what a script's thread yields into tasks to wait for. RunScriptThread alternates between
 * calling the script and awaiting the task that WaitOf picks. TieRoutineToOwner wraps a
 * component's routine so that it runs as a task of that component, while whoever awaits it still
 * gets its error.
 */
#include "engine/script/script_threads.h"

#include "engine/reflect/describe.h"

namespace vantro {
namespace {

constexpr std::pair<std::string_view, Wait::For> timedWaits[] = {{"NextFrame", Wait::For::NextFrame},
                                                                 {"Seconds", Wait::For::Seconds},
                                                                 {"RealSeconds", Wait::For::RealSeconds},
                                                                 {"EndOfFrame", Wait::For::EndOfFrame}};

template <class T>
T* RecordIn(const Value& value) {
    return value.InstanceType() == &TypeOf<T>() ? &Convert<T>::From(value) : nullptr;
}

// A described member `isDone` comes before a table's field. A value with neither cannot be waited
// for.
bool IsDone(const Value& request) {
    const Type* type = request.InstanceType();
    const Member* member = type ? type->Find("isDone") : nullptr;
    const Table* table = request.If<Table>();
    if (!member && !table) throw Error("A thread cannot wait for {}", request.KindName());
    return FromValue<bool>(member ? member->Get(request) : (*table)->Get(Value("isDone")), "isDone");
}

// Taken by value, because the coroutine goes on after the caller's arguments are gone. A request
// that is already done costs no frame.
Task WaitUntilDone(Value request) {
    while (!IsDone(request)) co_await NextFrame();
}

Task WaitOnce(Wait wait) {
    co_await wait;
}

// `yielded` must not be empty. "Seconds" with 2 makes a timed wait of two seconds. A routine is
// moved out of the script's record, while a running one is only watched through its handle.
Task WaitOf(const Values& yielded) {
    const Value& subject = yielded.front();
    for (const auto& [name, kind] : timedWaits) {
        if (subject.Text() == name) return WaitOnce(Wait(kind, static_cast<float>(yielded.back().Number())));
    }
    if (Task* routine = RecordIn<Task>(subject)) return std::move(*routine);
    if (const TaskHandle* running = RecordIn<TaskHandle>(subject)) return WaitFor(*running);
    return WaitUntilDone(subject);
}

// The routine runs in a task of its own, so its error is stored for RunAsTaskOf to throw again in
// the task that waits.
Task KeepingError(Task routine, std::shared_ptr<std::exception_ptr> error) {
    try {
        co_await routine;
    } catch (const std::exception&) {
        *error = std::current_exception();
    }
}

Task RunAsTaskOf(Ref<Component> owner, Task routine) {
    const auto error = std::make_shared<std::exception_ptr>();
    const TaskHandle running = owner->StartTask(KeepingError(std::move(routine), error));
    // If the waiting task is destroyed first, the guard stops the component's task as well.
    const ScopeGuard stop([running] { running.Stop(); });
    while (running.IsRunning()) co_await NextFrame();
    if (*error) std::rethrow_exception(*error);
}

}  // namespace

Task RunScriptThread(Function step) {
    Values failure;
    while (true) {
        const Values yielded = step->Call(failure);
        if (yielded.empty()) break;
        // Cleared after the call that received it, so the script sees each error once.
        failure.clear();
        Task wait = WaitOf(yielded);
        try {
            co_await wait;
        } catch (const std::exception& error) {
            failure.emplace_back(error.what());
        }
    }
}

void TieRoutineToOwner(const Value& routine, const Value& owner) {
    Task* task = RecordIn<Task>(routine);
    auto* component = task ? dynamic_cast<Component*>(owner.AsObject()) : nullptr;
    // The old routine is moved into the new one before the assignment replaces it in the record
    // that the script will get.
    if (component) *task = RunAsTaskOf(component, std::move(*task));
}

}  // namespace vantro
