// Stands in for the disk beneath the storage code: makes each change on the real one, and logs those inside one
// folder, which it reads whole when it is made. A flush is logged as it begins, as what another thread changes while
// it runs may be left out of it, and taken out of the log again if it fails.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/io/disk.h"
#include "power_cut/power_cut.h"

namespace vantro {

class RecordingDisk final : public Disk {
public:
    // `beneath` makes the changes: the real disk, unless a test has a reason.
    explicit RecordingDisk(const std::string& folder, Disk& beneath = RealDisk());

    // As if the code flushed no folder: to show that a power cut would then lose data.
    bool forgetFolderFlushes = false;

    const FolderState& Before() const { return before_; }
    std::vector<FileChange> Log() const;

    FILE* Create(const std::string& path) override;
    bool Write(FILE* file, ByteView bytes) override;
    bool Close(FILE* file) override;
    bool FlushFile(const std::string& path) override;
    bool FlushFolder(const std::string& path) override;

    // For files written with no stream, at a place, as the database library writes them: these only log what the caller
    // has done on the real disk.
    void NoteMade(const std::string& path);
    void NoteWriteAt(const std::string& path, uint64_t position, ByteView bytes);
    void NoteTruncate(const std::string& path, uint64_t length);

protected:
    bool RenameOnly(const std::string& from, const std::string& to) override;
    bool UnlinkOnly(const std::string& path) override;
    bool MakeFolderOnly(const std::string& path) override;
    bool RemoveFolderOnly(const std::string& path) override;

private:
    // Its path from the folder, or nothing when it lies outside.
    std::optional<std::string> Inside(const std::string& path) const;
    // Logs the change if it succeeded and lies inside.
    bool Note(bool succeeded, FileChange::Kind kind, const std::string& path, const std::string& to = "",
              ByteView bytes = {}, uint64_t position = 0);
    bool NoteFlush(FileChange::Kind kind, const std::string& path, bool (Disk::*flush)(const std::string&));
    std::string PathOf(FILE* file);

    Disk& real_;
    std::string folder_;
    FolderState before_;
    mutable std::mutex mutex_;  // The zip worker writes too.
    std::map<FILE*, std::string> open_;
    std::vector<FileChange> log_;
    std::set<size_t> failedFlushes_;  // Positions in the log.
    DiskSwap swap_ = UseDisk(*this);  // Last, so that the recorder is ready before it is used.
};

}  // namespace vantro
