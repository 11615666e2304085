// Stands in for the disk as a full one, or a read-only one, would: inside one folder every new file, folder or name
// fails with the error given. All else, and everything outside, goes to the real disk.
#pragma once

#include <cerrno>
#include <string>

#include "engine/io/disk.h"

namespace vantro {

class FailingDisk final : public Disk {
public:
    // `code` is the `errno` that the system would give: ENOSPC, EROFS.
    FailingDisk(std::string folder, int code) : folder_(std::move(folder) + "/"), code_(code) {}

    FILE* Create(const std::string& path) override { return Fails(path) ? nullptr : real_.Create(path); }
    bool Write(FILE* file, ByteView bytes) override { return real_.Write(file, bytes); }
    bool Close(FILE* file) override { return real_.Close(file); }
    bool FlushFile(const std::string& path) override { return real_.FlushFile(path); }
    bool FlushFolder(const std::string& path) override { return real_.FlushFolder(path); }

protected:
    bool RenameOnly(const std::string& from, const std::string& to) override {
        return !Fails(to) && real_.Rename(from, to, FolderFlush::Later);
    }
    bool UnlinkOnly(const std::string& path) override { return real_.Unlink(path, FolderFlush::Later); }
    bool MakeFolderOnly(const std::string& path) override {
        return !Fails(path) && real_.MakeFolder(path, FolderFlush::Later);
    }
    bool RemoveFolderOnly(const std::string& path) override { return real_.RemoveFolder(path, FolderFlush::Later); }

private:
    bool Fails(const std::string& path) const {
        if (!path.starts_with(folder_)) return false;
        errno = code_;
        return true;
    }

    Disk& real_ = RealDisk();
    std::string folder_;
    int code_;
    DiskSwap swap_ = UseDisk(*this);  // Last, so that the stand-in is ready before it is used.
};

}  // namespace vantro
