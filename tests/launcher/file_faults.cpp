#include "launcher/file_faults.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantro::file_faults {
namespace {

std::atomic<bool> armed = false;
std::atomic<Kind> fault;
std::atomic<int> left = 0;

bool Strikes() {
    if (!armed) return false;
    const int turn = left--;
    if (turn > 0 || (turn < 0 && fault == Kind::FailOnce)) return false;
    if (fault == Kind::Kill) std::raise(SIGKILL);
    errno = ENOSPC;
    return true;
}

}  // namespace

void Arm(Kind kind, int operations) {
    fault = kind;
    left = operations;
    armed = true;
}

bool HasStruck() {
    return left < 0;
}

}  // namespace vantro::file_faults

// A program's own definitions come before those of its libraries, also for the calls that the libraries make.
#define REAL(function) reinterpret_cast<decltype(&function)>(dlsym(RTLD_NEXT, #function))
using vantro::file_faults::Strikes;

extern "C" {

FILE* fopen(const char* path, const char* mode) {
    return mode[0] != 'r' && Strikes() ? nullptr : REAL(fopen)(path, mode);
}

size_t fwrite(const void* data, size_t size, size_t count, FILE* file) {
    return file != stdout && file != stderr && Strikes() ? 0 : REAL(fwrite)(data, size, count, file);
}

// A process that is killed loses nothing for want of a flush, and the test would spend its time waiting for the disk.
int fsync(int) {
    return Strikes() ? -1 : 0;
}

int rename(const char* from, const char* to) noexcept {
    return Strikes() ? -1 : REAL(rename)(from, to);
}

int remove(const char* path) noexcept {
    return Strikes() ? -1 : REAL(remove)(path);
}

int unlink(const char* path) noexcept {
    return Strikes() ? -1 : REAL(unlink)(path);
}

int mkdir(const char* path, mode_t mode) noexcept {
    return Strikes() ? -1 : REAL(mkdir)(path, mode);
}
}
