#include "engine/io/file_writer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include <unistd.h>

#include "engine/base/error.h"
#include "engine/io/files.h"

namespace vantro {

FileWriter::FileWriter(std::string path) : path_(std::move(path)), temporary_(path_ + ".part") {
    if (const auto folder = std::filesystem::path(path_).parent_path(); !folder.empty()) CreateFolder(folder);
    file_.reset(std::fopen(temporary_.c_str(), "wbe"));
    Require(file_ != nullptr);
}

FileWriter::~FileWriter() {
    if (file_) std::remove(temporary_.c_str());
}

void FileWriter::Write(ByteView piece) {
    Require(piece.empty() || std::fwrite(piece.data(), piece.size(), 1, file_.get()) == 1);
}

void FileWriter::Finish() {
    Require(std::fflush(file_.get()) == 0 && fsync(fileno(file_.get())) == 0);
    Require(std::rename(temporary_.c_str(), path_.c_str()) == 0);
    file_.reset();
}

void FileWriter::Require(bool succeeded) const {
    if (!succeeded) throw Error("Cannot write {}: {}", path_, std::strerror(errno));
}

}  // namespace vantro
