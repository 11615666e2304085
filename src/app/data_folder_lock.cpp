#include "app/data_folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/io/files.h"

namespace vantro {

// The lock is the folder's own, so it needs no file, and it goes with the process however that ends.
DataFolderLock::DataFolderLock(const std::string& dataFolder) {
    CreateFolder(dataFolder);
    folder_ = open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) throw Error("Cannot open {}: {}", dataFolder, std::strerror(errno));
    if (flock(folder_, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    close(folder_);
    if (reason == EWOULDBLOCK) {
        throw Error("Slime is already running on {}: close it first, or give this one another --data-dir", dataFolder);
    }
    throw Error("Cannot lock {}: {}", dataFolder, std::strerror(reason));
}

DataFolderLock::~DataFolderLock() {
    close(folder_);
}

}  // namespace vantro
