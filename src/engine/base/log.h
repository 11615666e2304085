// The engine log. It keeps nothing and prints nothing: whoever wants the lines adds a sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace vantro {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
    bool uncaught = false;  // An error that escaped a callback, a task or a script.
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    // `key` names the sink for `RemoveSink`.
    void AddSink(const void* key, Sink sink);
    void RemoveSink(const void* key);
    void Write(const LogEntry& entry);

private:
    std::vector<std::pair<const void*, Sink>> sinks_;
    bool writing_ = false;
};

// A single text is logged as it stands, braces included; with more arguments the first is a format.
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

template <class First, class... Rest>
void LogInfo(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    LogInfo(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void LogWarning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    LogWarning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void LogError(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    LogError(fmt::format(format, first, rest...));
}

}  // namespace vantro
