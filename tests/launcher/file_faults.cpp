#include "launcher/file_faults.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <mutex>

#include <dlfcn.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantro::file_faults {
namespace {

std::atomic<bool> armed = false;
std::atomic<Kind> fault;
std::atomic<int> left = 0;
std::atomic<bool> foldersRefused = false;
std::mutex flushedLock;
std::vector<std::string> flushed;

std::string PathOf(int descriptor) {
    char path[PATH_MAX] = {};
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path - 1);
    return length < 0 ? "" : std::string(path, length);
}

bool IsFolder(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

bool Strikes() {
    if (!armed) return false;
    const int turn = left--;
    if (turn > 0 || (turn < 0 && fault == Kind::FailOnce)) return false;
    if (fault == Kind::Kill) std::raise(SIGKILL);
    errno = ENOSPC;
    return true;
}

// Notes the call, and whether it is refused.
bool RefusesFlush(int descriptor) {
    if (foldersRefused && IsFolder(descriptor)) {
        errno = EINVAL;
        return true;
    }
    const std::scoped_lock lock(flushedLock);
    flushed.push_back(PathOf(descriptor));
    return false;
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

std::vector<std::string> TakeFlushed() {
    const std::scoped_lock lock(flushedLock);
    return std::exchange(flushed, {});
}

void RefuseFolderFlushes(bool refuses) {
    foldersRefused = refuses;
}

}  // namespace vantro::file_faults

// A program's own definitions come before those of its libraries, also for the calls that the libraries make.
#define REAL(function) reinterpret_cast<decltype(&function)>(dlsym(RTLD_NEXT, #function))
using vantro::file_faults::RefusesFlush;
using vantro::file_faults::Strikes;

extern "C" {

FILE* fopen(const char* path, const char* mode) {
    return mode[0] != 'r' && Strikes() ? nullptr : REAL(fopen)(path, mode);
}

size_t fwrite(const void* data, size_t size, size_t count, FILE* file) {
    return file != stdout && file != stderr && Strikes() ? 0 : REAL(fwrite)(data, size, count, file);
}

// A process that is killed loses nothing for want of a flush, and the test would spend its time waiting for the disk.
int fsync(int descriptor) {
    return Strikes() || RefusesFlush(descriptor) ? -1 : 0;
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
