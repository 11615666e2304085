// Stands in for the disk as a full one, or a read-only one, would: inside one folder every new file, folder or name
// fails with the error given. All else, and everything outside, goes to the real disk.
#pragma once

#include <cerrno>
#include <string>

#include "support/passing_disk.h"

namespace vantro {

class FailingDisk final : public PassingDisk {
public:
    // `code` is the `errno` that the system would give: ENOSPC, EROFS.
    FailingDisk(std::string folder, int code) : folder_(std::move(folder) + "/"), code_(code) {}

    FILE* Create(const std::string& path) override { return Fails(path) ? nullptr : PassingDisk::Create(path); }

protected:
    bool RenameOnly(const std::string& from, const std::string& to) override {
        return !Fails(to) && PassingDisk::RenameOnly(from, to);
    }
    bool MakeFolderOnly(const std::string& path) override { return !Fails(path) && PassingDisk::MakeFolderOnly(path); }

private:
    bool Fails(const std::string& path) const {
        if (!path.starts_with(folder_)) return false;
        errno = code_;
        return true;
    }

    std::string folder_;
    int code_;
    DiskSwap swap_ = UseDisk(*this);  // Last, so that the stand-in is ready before it is used.
};

}  // namespace vantro
