/*
 * Reads whole files and answers questions about paths. The yes-or-no checks swallow system errors
 * and answer false, while `ReadFile` raises a `FileError` with the reason. `StaysInsideFolder`
 * judges the text of a path alone; `LandsInside` builds on it and asks the disk where the links
 * lead.
 */
#include "engine/io/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/io/file_error.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// Takes the code as an argument, as it may come from an `error_code`, from `errno` or from
// `ReadFile` itself.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int code) {
    throw FileError(code, fmt::format("Cannot {} {}: {}", action, path, std::strerror(code)));
}

File Open(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), &std::fclose};
}

}  // namespace

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool FolderExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

Bytes ReadFile(const std::string& path) {
    std::error_code error;
    Bytes bytes;
    if (const auto size = fs::file_size(path, error); !error) bytes.resize(size);
    if (error) Fail("read", path, error.value());
    const File file = Open(path, "rbe");
    if (!file) Fail("read", path, errno);
    // The whole file is asked for as one item, so a file that has shrunk since it was measured
    // gives 0 and fails. An empty file is not read, as it would give 0 too.
    if (!bytes.empty() && std::fread(bytes.data(), bytes.size(), 1, file.get()) != 1) Fail("read", path, EIO);
    return bytes;
}

std::string ReadTextFile(const std::string& path) {
    return std::string(AsText(ReadFile(path)));
}

std::string TextOfFile(ByteView bytes) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const std::string_view text = AsText(bytes);
    return std::string(text.substr(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0));
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> files;
    if (!FolderExists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    // The system lists entries in no particular order.
    std::ranges::sort(files);
    return files;
}

std::string FolderOfFile(const std::string& path) {
    fs::path named = fs::path(path).lexically_normal();
    // "a/b/" has no file name, so it becomes "a/b" first and the answer is "a", the same as
    // without the slash.
    if (!named.has_filename()) named = named.parent_path();
    const std::string folder = named.parent_path();
    return folder.empty() ? "." : folder;
}

bool StaysInsideFolder(std::string_view relativePath) {
    // The length is given because a plain literal would end at its zero byte.
    if (relativePath.empty() || relativePath.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
        return false;
    }
    const fs::path path(relativePath);
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

bool LandsInside(const std::string& folder, const std::string& relativePath) {
    if (!StaysInsideFolder(relativePath)) return false;
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return false;
    const fs::path parent = fs::weakly_canonical((root / relativePath).parent_path(), error);
    // Compared name by name: with the root /d/files, a parent /d/files2 differs at the last name
    // and is refused, though its text begins with the root's.
    return !error && std::mismatch(root.begin(), root.end(), parent.begin(), parent.end()).first == root.end();
}

}  // namespace vantro
