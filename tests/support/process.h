// Another program, run by a test. It is ended with the test at the latest.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "support/paths.h"

namespace vantro {

class Process {
public:
    // The program is looked for on the PATH. To change its environment, start the command with "env".
    explicit Process(std::vector<std::string> command, const std::string& input = "");
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // The exit status, or 128 and the number of the signal that ended it.
    int Wait();
    // Without waiting; once it has, `Wait` gives its status at once.
    bool HasEnded();

    // As far as it has written.
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder streams_;
    pid_t id_ = 0;  // 0 once it has been waited for.
    int status_ = 0;
};

}  // namespace vantro
