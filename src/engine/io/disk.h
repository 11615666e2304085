// The calls that change files, beneath everything that writes the player's files. The real disk is the default; a
// test may put a recorder in its place (`UseDisk`) to learn what a power cut could leave behind. Any thread may use
// it, so the one in use is the process's, not the engine's: it stands for the machine, not for a run.
#pragma once

#include <atomic>
#include <cstdio>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/stand_in.h"

namespace vantro {

// Whether a change to a folder's names is on the disk when the call returns, with the folder flushed: the folder that
// holds the name, or for a folder made or removed, the one that holds it. `Later` leaves the caller owing that flush,
// for many changes to one folder; each caller says which, so that none leaves it out by forgetting.
enum class FolderFlush { Now, Later };

// Each call gives false, with `errno` set, when it fails.
class Disk {
public:
    virtual ~Disk() = default;

    // An empty file to write, replacing any; null when it cannot be made.
    virtual FILE* Create(const std::string& path) = 0;
    virtual bool Write(FILE* file, ByteView bytes) = 0;
    virtual bool Close(FILE* file) = 0;
    // A file written and closed before: until its bytes are on the disk.
    virtual bool FlushFile(const std::string& path) = 0;
    // Until its names, as they stand, are on the disk.
    virtual bool FlushFolder(const std::string& path) = 0;

    bool Rename(const std::string& from, const std::string& to, FolderFlush flush);
    bool Unlink(const std::string& path, FolderFlush flush);
    bool MakeFolder(const std::string& path, FolderFlush flush);
    bool RemoveFolder(const std::string& path, FolderFlush flush);

protected:
    // The same changes without the flush.
    virtual bool RenameOnly(const std::string& from, const std::string& to) = 0;
    virtual bool UnlinkOnly(const std::string& path) = 0;
    virtual bool MakeFolderOnly(const std::string& path) = 0;
    virtual bool RemoveFolderOnly(const std::string& path) = 0;

private:
    bool Settle(bool changed, const std::string& path, FolderFlush flush);
};

Disk& TheDisk();
Disk& RealDisk();

using DiskSwap = StandIn<std::atomic<Disk*>, Disk*>;
// For tests: `disk` stands in for the real one while what this gives lives.
DiskSwap UseDisk(Disk& disk);

}  // namespace vantro
