/*
 * Turns the text of a stack trace into frames with two patterns, one for a bare call and one for a
 * call followed by a file and line number. The first line picks the pattern for the whole text.
 */
#include "sdk/facades/exception_parser.h"

#include <sstream>

#include <re2/re2.h>

namespace vantro {

std::vector<StackFrame> ExceptionParser::ParseStackTraceString(const std::string& stackTrace) {
    const std::string call = R"(([^\s]+)\.([^\s\.]+)\s?\(.*\))";
    const RE2 withoutFile(call);
    // For "Game.Player.Hit (Int32 x) (at Assets/Player.cs:12)" the groups are "Game.Player",
    // "Hit", "Player.cs" and "12"; the greedy ".*" drops the folders.
    const RE2 withFile(call + R"( .*[/|\\](.+):(\d+))");

    const std::string firstLine = stackTrace.substr(0, stackTrace.find('\n'));
    // Empty text ends here too, with no frames.
    if (!RE2::PartialMatch(firstLine, withoutFile)) return {};
    const bool hasFiles = RE2::PartialMatch(firstLine, withFile);

    std::vector<StackFrame> frames;
    std::istringstream lines(stackTrace);
    for (std::string line; std::getline(lines, line);) {
        StackFrame frame;
        const bool matched =
            hasFiles ? RE2::PartialMatch(line, withFile, &frame.className, &frame.method, &frame.file, &frame.line)
                     : RE2::PartialMatch(line, withoutFile, &frame.className, &frame.method);
        if (!matched) continue;
        if (!hasFiles || frame.file == "<filename unknown>")
            frame = {frame.className, frame.method, frame.className, "0"};
        frames.push_back(std::move(frame));
    }
    return frames;
}

}  // namespace vantro
