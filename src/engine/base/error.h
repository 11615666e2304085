// The error that our own code raises, and the two ways in which an error is kept from spreading.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace vantro {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

// Logs an error that escaped a callback, a task or a script.
void LogUncaught(const std::exception& error);

// Runs `action`; an error in it is logged and goes no further. True when there was none.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        LogUncaught(error);
        return false;
    }
}

// Runs `action` however the scope is left: by its end, by an error, or because its task was stopped.
template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : action_(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() { Guarded(action_); }

private:
    Action action_;
};

}  // namespace vantro
