/*
 * Holds an exclusive `flock` on a file in the data folder for as long as the lock object lives.
 * The constructor makes the folder, opens the file and tries the lock once, without waiting; the
 * type it throws tells a lock held elsewhere from other failures.
 */
#include "app/data_folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/writable_folders.h"
#include "engine/io/file_error.h"
#include "engine/io/folders.h"

namespace vantro {
namespace {

// Only its owner may open it, so no one else can take the lock. It goes with the process however that ends.
constexpr char lockName[] = "lock";
constexpr mode_t ownerOnly = 0600;

int OpenLockFile(const std::string& path) {
    // `O_CLOEXEC` keeps a program started from here from inheriting the descriptor, and with it
    // the lock.
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, ownerOnly);
    const int code = errno;
    if (file < 0) throw FileError(code, fmt::format("Cannot open {}: {}", path, std::strerror(code)));
    return file;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& dataFolder) {
    const std::string path = dataFolder + "/" + lockName;
    try {
        CreatePrivateFolder(dataFolder);
        file_ = OpenLockFile(path);
    } catch (const FileError& error) {
        RaiseWithHint(dataFolder, error);
    }
    if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    // The destructor does not run when the constructor throws, so the file is closed here, once
    // `errno` is out of reach of `close`.
    close(file_);
    if (reason == EWOULDBLOCK) {
        throw DataFolderHeld("Slime is already running on {}: close it first, or give this one another --data-dir",
                             dataFolder);
    }
    throw Error("Cannot lock {}: {}", path, std::strerror(reason));
}

DataFolderLock::~DataFolderLock() {
    close(file_);
}

}  // namespace vantro
