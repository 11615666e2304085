#include "engine/io/file_writer.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/io/disk.h"
#include "engine/io/file_error.h"
#include "engine/io/files.h"

namespace vantro {
FileWriter::FileWriter(std::string path, bool flushesFolder)
    : disk_(TheDisk()),
      path_(std::move(path)),
      temporary_(path_ + std::string(temporarySuffix)),
      flushesFolder_(flushesFolder) {
    CreateFolder(FolderOfFile(path_));
    file_ = disk_.Create(temporary_);
    Require(file_ != nullptr);
}

FileWriter::~FileWriter() {
    if (!file_) return;
    disk_.Close(file_);
    DiscardFile(temporary_);
}

void FileWriter::Write(ByteView piece) {
    Require(disk_.Write(file_, piece));
}

void FileWriter::Finish() {
    Require(disk_.Flush(file_));
    const bool moved = disk_.Close(std::exchange(file_, nullptr)) && disk_.Rename(temporary_, path_);
    if (!moved) {
        const int code = errno;
        DiscardFile(temporary_);
        errno = code;
    }
    Require(moved && (!flushesFolder_ || disk_.FlushFolder(FolderOfFile(path_))));
}

void FileWriter::Require(bool succeeded) const {
    if (succeeded) return;
    const int code = errno;
    throw FileError(code, fmt::format("Cannot write {}: {}", path_, std::strerror(code)));
}

}  // namespace vantro
