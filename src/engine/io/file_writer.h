// Writes a file piece by piece into a temporary beside it, which `Finish` flushes and renames into place. Until then
// the file that was there stays. A failure raises an `Error`.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "engine/base/bytes.h"

namespace vantro {

class FileWriter {
public:
    // Makes the folder if it is missing.
    explicit FileWriter(std::string path);
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter();

    void Write(ByteView piece);
    void Finish();

private:
    void Require(bool succeeded) const;

    std::string path_;
    std::string temporary_;
    std::unique_ptr<FILE, int (*)(FILE*)> file_{nullptr, &std::fclose};  // Null once it is finished.
};

}  // namespace vantro
