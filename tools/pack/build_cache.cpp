/*
 * Stores each result in a file named by the digest of the running program and the key, so a
 * changed program finds none of the old results.
 */
#include "pack/build_cache.h"

#include <filesystem>

#include "engine/base/digest.h"
#include "engine/io/files.h"
#include "pack/file_sets.h"

namespace vantro {

BuildCache::BuildCache(std::string folder)
    : folder_(std::move(folder)), programDigest_(Md5Hex(ReadFile("/proc/self/exe"))) {}

Bytes BuildCache::Get(std::string_view key, const std::function<Bytes()>& make) {
    const std::string name = Md5Hex(AsBytes(programDigest_ + std::string(key)));
    {
        // The lock covers used_ alone, so slow makes can run side by side.
        const std::lock_guard lock(mutex_);
        used_.insert(name);
    }
    const std::string path = folder_ + "/" + name;
    if (FileExists(path)) return ReadFile(path);
    Bytes bytes = make();
    WriteFile(path, bytes);
    return bytes;
}

Bytes BuildCache::Zip(const FileSet& files) {
    return Get(FileList(files), [&] { return WriteZip(files); });
}

// Reads used_ without the lock: call it once no Get is running.
void BuildCache::DropUnused() const {
    for (const std::string& name : ListFiles(folder_)) {
        if (!used_.contains(name)) std::filesystem::remove(folder_ + "/" + name);
    }
}

}  // namespace vantro
