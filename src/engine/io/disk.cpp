/*
 * Changes files through POSIX calls and chooses which disk the process uses. The public calls for
 * names make their change through a virtual `Only` call, then pass the result to `Settle`, which
 * flushes the containing folder unless the caller has put that off. `TheDisk` gives the disk set
 * by `UseDisk`, or else the real one.
 */
#include "engine/io/disk.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace vantro {
namespace {

constexpr mode_t folderMode = 0755;

// Without blocking, so that a pipe in the place of a file cannot hold the flush up.
bool FlushPath(const std::string& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return false;
    const bool flushed = fsync(descriptor) == 0;
    // `close` may overwrite `errno`, which `FlushFolder` reads afterwards.
    const int code = errno;
    close(descriptor);
    errno = code;
    return flushed;
}

// Said once a process: the first folder flush comes from the main thread, before any worker writes.
void WarnFolderFlushesAreMissing(const std::string& path) {
    static std::atomic<bool> warned = false;
    // The exchange is atomic, so only one of several threads goes on to log.
    if (warned.exchange(true)) return;
    LogWarning("The file system of {} cannot flush folders, so a power cut may undo a change of their names", path);
}

class PosixDisk final : public Disk {
public:
    FILE* Create(const std::string& path) override { return std::fopen(path.c_str(), "wbe"); }

    bool Write(FILE* file, ByteView bytes) override {
        // `fwrite` returns 0 for zero bytes, so an empty write is counted as done without it. The
        // bytes go as one item, so a partial write gives false.
        return bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
    }

    // Closing writes out what is still buffered, so a full disk may show only here.
    bool Close(FILE* file) override { return std::fclose(file) == 0; }
    bool FlushFile(const std::string& path) override { return FlushPath(path, O_RDONLY); }
    // Some file systems cannot flush a folder at all; there is nothing more to do then.
    bool FlushFolder(const std::string& path) override {
        if (FlushPath(path, O_RDONLY | O_DIRECTORY)) return true;
        // `fsync` gives EINVAL where flushing is not supported; other errors remain failures.
        if (errno != EINVAL) return false;
        WarnFolderFlushesAreMissing(path);
        return true;
    }

protected:
    bool RenameOnly(const std::string& from, const std::string& to) override {
        return std::rename(from.c_str(), to.c_str()) == 0;
    }
    bool UnlinkOnly(const std::string& path) override { return unlink(path.c_str()) == 0; }
    bool MakeFolderOnly(const std::string& path) override { return mkdir(path.c_str(), folderMode) == 0; }
    bool RemoveFolderOnly(const std::string& path) override { return rmdir(path.c_str()) == 0; }
};

// Null stands for the real disk.
std::atomic<Disk*> inUse = nullptr;

}  // namespace

bool Disk::Settle(bool changed, const std::string& path, FolderFlush flush) {
    // A failed change is not flushed, which keeps its `errno`. False can also mean that the change
    // was made but its flush failed.
    return changed && (flush == FolderFlush::Later || FlushFolder(FolderOfFile(path)));
}

bool Disk::Rename(const std::string& from, const std::string& to, FolderFlush flush) {
    return Settle(RenameOnly(from, to), to, flush);
}

bool Disk::Unlink(const std::string& path, FolderFlush flush) {
    return Settle(UnlinkOnly(path), path, flush);
}

bool Disk::MakeFolder(const std::string& path, FolderFlush flush) {
    return Settle(MakeFolderOnly(path), path, flush);
}

bool Disk::RemoveFolder(const std::string& path, FolderFlush flush) {
    return Settle(RemoveFolderOnly(path), path, flush);
}

Disk& RealDisk() {
    static PosixDisk disk;
    return disk;
}

Disk& TheDisk() {
    // Loaded once, so the check and the use see the same pointer even if another thread swaps it.
    Disk* disk = inUse.load();
    return disk ? *disk : RealDisk();
}

// Keep the result for as long as the swap should last, and `disk` alive at least as long.
DiskSwap UseDisk(Disk& disk) {
    return DiskSwap(inUse, &disk);
}

}  // namespace vantro
