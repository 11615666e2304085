/*
 * Reads file lists, picks the manifest lines still to be copied, and checks files against their
 * MD5 digests. `FileDigests` counts files and bytes across calls, so that a long run of checks is
 * spread over many frames.
 */
#include "launcher/update/file_list.h"

#include <fstream>
#include <set>

#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/parse.h"

namespace vantro {
namespace {

constexpr size_t shortestLine = 3;
constexpr size_t pieceSize = 64 << 10;
constexpr size_t bytesPerFrame = 4 << 20;
constexpr size_t filesPerFrame = 200;  // Opening a small file costs about as much as reading 20 kB.

}  // namespace

std::vector<ListedFile> ParseFileList(std::string_view text) {
    std::vector<ListedFile> files;
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> parts = Split(line, '|');
        // Skips blank lines and those without a "|". Parts after the second are ignored.
        if (line.size() < shortestLine || parts.size() < 2) continue;
        files.push_back({std::string(Trim(parts[0])), std::string(Trim(parts[1]))});
    }
    return files;
}

std::vector<std::string> PathsToCopy(std::string_view manifest, std::string_view stored) {
    const std::vector<std::string_view> storedLines = Split(stored, '\n');
    const std::set<std::string_view> copied(storedLines.begin(), storedLines.end());
    std::vector<std::string> paths;
    for (const std::string_view line : Split(manifest, '\n')) {
        // Each manifest line keeps its place, with an empty text if it is already stored. Whole
        // lines are compared: for "a|1", "b|2" against a stored "a|1", "b|1" the result is "",
        // "b".
        paths.emplace_back(copied.contains(line) ? "" : Trim(Split(line, '|').front()));
    }
    return paths;
}

Task FileDigests::Compare(std::string path, std::string digest, bool& matches) {
    if (++openedThisFrame_ > filesPerFrame) {
        openedThisFrame_ = 0;
        readThisFrame_ = 0;
        co_await NextFrame();
    }
    std::ifstream file(path, std::ios::binary);
    Digest actual(Digest::Algorithm::Md5);
    std::string piece(pieceSize, '\0');
    while (file) {
        const size_t count = file.read(piece.data(), std::ssize(piece)).gcount();
        // The last read is usually short, and the rest of `piece` still holds older bytes.
        actual.Add(AsBytes(piece).first(count));
        readThisFrame_ += count;
        if (readThisFrame_ < bytesPerFrame) continue;
        readThisFrame_ = 0;
        openedThisFrame_ = 0;
        co_await NextFrame();
    }
    // A file that cannot be opened never reaches its end, so it does not match.
    matches = file.eof() && !file.bad() && actual.Finish() == digest;
}

Task FileDigests::Require(std::string path, std::string digest) {
    bool matches = false;
    co_await Compare(path, digest, matches);
    if (!matches) throw Error("{} does not have the digest that the server gives for it", path);
}

}  // namespace vantro
