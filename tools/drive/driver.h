// The operations of `slime-drive`: each reads a request, asks the harness, and gives the answer's value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/harness.h"
#include "engine/io/json.h"

namespace vantro {

class Request;

class Driver {
public:
    explicit Driver(const Options& options)
        : harness_(options, [this](const LogEntry& entry) { log_.push_back(entry); }) {}

    // {"ok":true,"value":…} or {"ok":false,"error":"…"} on one line, whatever the request.
    std::string Answer(std::string_view line);

private:
    Json Perform(const Request& request);

    Json Step(const Request& request);
    Json Touch(const Request& request);
    Json Accelerate(const Request& request);
    Json Type(const Request& request);
    Json PressKey(const Request& request);
    Json ScreenPoint(const Request& request);
    Json Locate(const Request& request);
    Json RunLua(const Request& request);
    Json Send(const Request& request);
    Json ReadMesh(const Request& request);
    Json Screenshot(const Request& request);
    Json OpenLink(const Request& request);
    Json ReadSlimeFile(const Request& request);
    Json TakeLog(const Request& request);

    std::vector<LogEntry> log_;
    Harness harness_;
};

}  // namespace vantro
