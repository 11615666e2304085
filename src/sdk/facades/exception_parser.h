// Reads a stack trace into frames, in the form that the SDK's crash reporting takes.
#pragma once

#include <string>
#include <vector>

namespace vantro {

struct StackFrame {
    std::string className;
    std::string method;
    std::string file;  // The class, where the trace names no file.
    std::string line;  // "0" then.

    bool operator==(const StackFrame&) const = default;
};

struct ExceptionParser {
    // The first line decides whether frames have files; lines that do not follow it are left out.
    static std::vector<StackFrame> ParseStackTraceString(const std::string& stackTrace);
};

}  // namespace vantro
