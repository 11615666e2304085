// A disk that hands each call to the real one: the base of a stand-in that changes only a few of them.
#pragma once

#include "engine/io/disk.h"

namespace vantro {

class PassingDisk : public Disk {
public:
    FILE* Create(const std::string& path) override { return real_.Create(path); }
    bool Write(FILE* file, ByteView bytes) override { return real_.Write(file, bytes); }
    bool Close(FILE* file) override { return real_.Close(file); }
    bool FlushFile(const std::string& path) override { return real_.FlushFile(path); }
    bool FlushFolder(const std::string& path) override { return real_.FlushFolder(path); }

protected:
    bool RenameOnly(const std::string& from, const std::string& to) override {
        return real_.Rename(from, to, FolderFlush::Later);
    }
    bool UnlinkOnly(const std::string& path) override { return real_.Unlink(path, FolderFlush::Later); }
    bool MakeFolderOnly(const std::string& path) override { return real_.MakeFolder(path, FolderFlush::Later); }
    bool RemoveFolderOnly(const std::string& path) override { return real_.RemoveFolder(path, FolderFlush::Later); }

    Disk& real_ = RealDisk();
};

}  // namespace vantro
