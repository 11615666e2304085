/*
 * Hashes, reads, writes and deletes files by path. Failures are reported in two ways: reading a
 * text turns an exception into an empty string, while writing a file and deleting a folder first
 * test that the folder exists and raise an `Error` that names the path. No state is kept between
 * calls.
 */
#include "core/util/util_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"

namespace vantro {

std::string Md5File(const std::string& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), &std::fclose);
    if (!file) throw Error("Cannot open {}: {}", path, std::strerror(errno));

    constexpr size_t pieceSize = size_t{1} << 16;
    Bytes piece(pieceSize);
    Digest digest(Digest::Algorithm::Md5);
    // `fread` gives 0 both at the end and on an error, so `ferror` has to tell them apart after
    // the loop. A file of 150000 bytes goes in as pieces of 65536, 65536 and 18928.
    while (const size_t count = std::fread(piece.data(), 1, piece.size(), file.get()))
        digest.Add({piece.data(), count});
    if (!std::ferror(file.get())) return digest.Finish();
    LogInfo("md5file() fail, error:{}", std::strerror(errno));
    return "";
}

std::string GetFileText(const std::string& path) {
    try {
        return TextOfFile(ReadFile(path));
    } catch (const std::exception&) {
        return "";
    }
}

void RequireFolderOf(const std::string& path) {
    // "out/a.txt" gives "out"; a bare "a.txt" gives an empty parent, the current folder, and
    // passes untested.
    const std::string folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && !FolderExists(folder)) throw Error("Cannot write {}: there is no such folder", path);
}

void WriteFileText(const std::string& path, std::string_view text) {
    RequireFolderOf(path);
    WriteTextFile(path, text);
}

void DeleteFile(const std::string& path) {
    RemoveFile(path);
}

void DeleteDirectory(const std::string& path, bool recursive) {
    if (!FolderExists(path)) throw Error("Cannot delete {}: there is no such folder", path);
    if (recursive) return RemoveTree(path);
    RemoveEmptyFolder(path);
}

}  // namespace vantro
