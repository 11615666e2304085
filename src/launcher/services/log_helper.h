// While `LogMe` is on, appends the bare text of every log message to "debug.txt" in the writable folder.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vantro {

class LogHelper : public Component {
public:
    static void Describe(Description<LogHelper>& type);

    bool LogMe = false;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Append(const std::string& text);

    std::vector<std::string> failures_;  // Kept for the frame's end, as the log takes nothing from inside a sink.
    bool reporting_ = false;
};

}  // namespace vantro
