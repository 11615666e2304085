/*
 * Runs a child program whose standard streams are files in a temporary folder, so it never blocks
 * on a full pipe. The input is written whole before the start, and the output can be read while
 * the child runs. Wait and HasEnded both reap the child and set id_ to 0, which keeps a second
 * wait or signal from going to a process id that the system may have given away.
 */
#include "support/process.h"

#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/io/files.h"

namespace vantro {

Process::Process(std::vector<std::string> command, const std::string& input) {
    WriteTextFile(streams_ / "in", input);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (streams_ / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (streams_ / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (streams_ / "errors").c_str(), O_WRONLY | O_CREAT, 0600);

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    // The argument list must end with a null pointer. The others point into `command`, which
    // outlives the call.
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns its error number; it is not read from errno.
    if (error != 0) throw Error("Cannot start {}: {}", command[0], std::strerror(error));
}

Process::~Process() {
    if (id_ != 0) kill(id_, SIGTERM);
    Wait();
}

int Process::Wait() {
    if (id_ != 0) waitpid(std::exchange(id_, 0), &status_, 0);
    // A child ended by SIGTERM, which is 15, gives 143.
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
}

bool Process::HasEnded() {
    if (id_ != 0 && waitpid(id_, &status_, WNOHANG) == id_) id_ = 0;
    return id_ == 0;
}

std::string Process::Output() const {
    return ReadTextFile(streams_ / "out");
}

std::string Process::Errors() const {
    return ReadTextFile(streams_ / "errors");
}

}  // namespace vantro
