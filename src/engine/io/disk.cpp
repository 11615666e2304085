#include "engine/io/disk.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantro {
namespace {

constexpr mode_t folderMode = 0755;

bool FlushPath(const std::string& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool flushed = fsync(descriptor) == 0;
    const int code = errno;
    close(descriptor);
    errno = code;
    return flushed;
}

class PosixDisk final : public Disk {
public:
    FILE* Create(const std::string& path) override { return std::fopen(path.c_str(), "wbe"); }

    bool Write(FILE* file, ByteView bytes) override {
        return bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
    }

    bool Flush(FILE* file) override { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }
    bool Close(FILE* file) override { return std::fclose(file) == 0; }
    bool FlushFile(const std::string& path) override { return FlushPath(path, O_RDONLY); }
    bool Rename(const std::string& from, const std::string& to) override {
        return std::rename(from.c_str(), to.c_str()) == 0;
    }
    bool Unlink(const std::string& path) override { return unlink(path.c_str()) == 0; }
    bool MakeFolder(const std::string& path) override { return mkdir(path.c_str(), folderMode) == 0; }
    bool RemoveFolder(const std::string& path) override { return rmdir(path.c_str()) == 0; }
    // Some file systems cannot flush a folder at all; there is nothing more to do then.
    bool FlushFolder(const std::string& path) override {
        return FlushPath(path, O_RDONLY | O_DIRECTORY) || errno == EINVAL;
    }
};

std::atomic<Disk*> inUse = nullptr;

}  // namespace

Disk& RealDisk() {
    static PosixDisk disk;
    return disk;
}

Disk& TheDisk() {
    Disk* disk = inUse.load();
    return disk ? *disk : RealDisk();
}

DiskSwap UseDisk(Disk& disk) {
    return DiskSwap(inUse, &disk);
}

}  // namespace vantro
