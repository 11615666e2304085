// The app without a window, stepped from outside: one JSON request a line on standard input, one answer a line on
// standard output.
#include <cstdio>
#include <iostream>
#include <memory>

#include <unistd.h>

#include "driver.h"
#include "engine/base/error.h"

namespace vantro {
namespace {

using Stream = std::unique_ptr<FILE, int (*)(FILE*)>;

// Keeps standard output for the answers. What a script or a library prints there goes to standard error from now on.
Stream ReserveStandardOutput() {
    Stream answers(fdopen(dup(STDOUT_FILENO), "w"), std::fclose);
    if (!answers || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) throw Error("Cannot write to standard output");
    return answers;
}

void Drive(const Options& options) {
    const Stream answers = ReserveStandardOutput();
    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        fmt::print(answers.get(), "{}\n", driver.Answer(line));
        std::fflush(answers.get());
    }
}

}  // namespace
}  // namespace vantro

int main(int argc, char** argv) {
    // Standard output is for the answers alone.
    return vantro::RunProgram(
        {"slime-drive", "Runs Slime without a window, one JSON request a line.", vantro::Drive, stderr}, argc, argv);
}
