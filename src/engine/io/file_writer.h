// Writes a file piece by piece into a temporary beside it, which `Finish` puts in place as `MoveIntoPlace` does. Until
// then the file that was there stays. A failure raises an `Error`.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/io/disk.h"

namespace vantro {

// What the temporary's name adds to the file's. One that stays was cut short, and is of no use to anyone.
inline constexpr std::string_view temporarySuffix = ".part";

class FileWriter {
public:
    // Makes the folder if it is missing. With `FolderFlush::Later` the caller owes the folder its flush: for many
    // files into a few folders.
    explicit FileWriter(std::string path, FolderFlush flush = FolderFlush::Now);
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter();

    void Write(ByteView piece);
    void Finish();

private:
    void Require(bool succeeded) const;

    Disk& disk_;
    std::string path_;
    std::string temporary_;
    FILE* file_ = nullptr;  // Null once it is finished.
    FolderFlush flush_;
};

}  // namespace vantro
