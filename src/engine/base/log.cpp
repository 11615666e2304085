/*
 * Hands each text to the sinks of the running engine's log; without an engine or a log the text is
 * dropped silently.
 */
#include "engine/base/log.h"

#include "engine/base/engine.h"
#include "engine/base/error.h"

namespace vantro {
namespace {

void Write(LogLevel level, std::string_view text, bool uncaught = false) {
    if (Log* log = FindService<Log>()) log->Write({level, std::string(text), uncaught});
}

}  // namespace

void Log::AddSink(const void* key, Sink sink) {
    sinks_.emplace_back(key, std::move(sink));
}

void Log::RemoveSink(const void* key) {
    // Takes out every sink added under this key.
    std::erase_if(sinks_, [key](const auto& sink) { return sink.first == key; });
}

void Log::Write(const LogEntry& entry) {
    if (writing_) return;  // A sink that logs, or fails, would feed itself for ever.
    writing_ = true;
    // Walks a copy, so a sink may add or remove sinks; that counts from the next entry. When a
    // sink fails, `Guarded` logs the error through this same method, which drops it while
    // `writing_` is set, and the remaining sinks still get the entry.
    for (const auto& sink : std::vector(sinks_)) Guarded([&] { sink.second(entry); });
    writing_ = false;
}

void LogInfo(std::string_view text) {
    Write(LogLevel::Info, text);
}

void LogWarning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

void LogError(std::string_view text) {
    Write(LogLevel::Error, text);
}

void LogUncaught(const std::exception& error) {
    Write(LogLevel::Error, error.what(), true);
}

}  // namespace vantro
