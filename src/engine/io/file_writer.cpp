/*
 * Collects the pieces in a temporary that takes the real name only in `Finish`. `file_` is set
 * while the temporary is open, so a writer destroyed early, as when `Write` throws, closes and
 * discards it.
 */
#include "engine/io/file_writer.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/io/file_changes.h"
#include "engine/io/file_error.h"
#include "engine/io/files.h"

namespace vantro {
FileWriter::FileWriter(std::string path, FolderFlush flush)
    : disk_(TheDisk()), path_(std::move(path)), temporary_(path_ + std::string(temporarySuffix)), flush_(flush) {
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
    // `file_` is null before the result is known, so the destructor cannot close it again,
    // whatever happens next.
    if (!disk_.Close(std::exchange(file_, nullptr))) {
        const int code = errno;
        DiscardFile(temporary_);
        errno = code;
        Require(false);
    }
    MoveIntoPlace(temporary_, path_, flush_);
}

void FileWriter::Require(bool succeeded) const {
    if (succeeded) return;
    const int code = errno;
    throw FileError(code, fmt::format("Cannot write {}: {}", path_, std::strerror(code)));
}

}  // namespace vantro
