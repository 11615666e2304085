/*
 * Copies log messages to a file through a sink, and holds back write failures until LateUpdate can
 * log them.
 */
#include "launcher/services/log_helper.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/base/log.h"
#include "engine/io/folders.h"
#include "engine/reflect/describe.h"

namespace vantro {

void LogHelper::Describe(Description<LogHelper>& type) {
    type.Name("LogHelper").Base<Component>().Native();
    type.Field("LogMe", &LogHelper::LogMe);
}

void LogHelper::Start() {
    Service<Log>().AddSink(this, [this](const LogEntry& entry) {
        // Without `reporting_`, the report of a failed write would itself be appended, could fail
        // again and bring a new report in the next frame, without end.
        if (LogMe && !reporting_) Append(entry.text);
    });
}

void LogHelper::OnDestroy() {
    // The sink holds `this`, so it must not outlast the object.
    Service<Log>().RemoveSink(this);
}

void LogHelper::Append(const std::string& text) {
    std::ofstream file(Service<Folders>().writable + "/debug.txt", std::ios::app);
    if (!(file << text << std::flush)) failures_.emplace_back(std::strerror(errno));
}

void LogHelper::LateUpdate() {
    reporting_ = true;
    for (const std::string& reason : std::exchange(failures_, {})) {
        LogError("[Utils Script]: Cannot write in the GPS File Log - Exception: {}", reason);
    }
    reporting_ = false;
}

}  // namespace vantro
