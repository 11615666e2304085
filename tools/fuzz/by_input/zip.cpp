// Zip archives: bundles, read in memory, and the zips of the package and of sub-apps, unpacked into the writable
// folder. Whatever their entries are named, nothing is written outside it.
#include "engine/io/zip.h"

#include <filesystem>
#include <set>

#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "fuzz/fuzz_inputs.h"
#include "launcher/update/staged_files.h"

namespace vantro::fuzz {
namespace {

namespace fs = std::filesystem;

std::set<std::string> AllBelow(const std::string& folder) {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) paths.insert(entry.path().string());
    return paths;
}

void ReadInMemory(ByteView bytes) {
    try {
        const ZipReader archive(Bytes(bytes.begin(), bytes.end()));
        for (const std::string& name : archive.Names()) {
            archive.IsLink(name);
            try {
                archive.Read(name);
            } catch (const Error&) {
            }
        }
    } catch (const Error&) {
    }
}

void Unpack(ByteView bytes, const World& world) {
    const std::string archive = Service<Folders>().temporary + "/unpacked.zip";
    WriteFile(archive, bytes);
    const std::set<std::string> before = AllBelow(world.DataFolder());
    try {
        StagedFiles staged;
        staged.Extract(archive);
        staged.Commit();
    } catch (const Error&) {
    }
    const std::string writable = Service<Folders>().writable + "/";
    for (const std::string& path : AllBelow(world.DataFolder())) {
        Require(before.contains(path) || path.starts_with(writable), "Unpacked outside the writable folder: {}", path);
    }
}

}  // namespace

void zip(ByteView bytes) {
    const World world;
    ReadInMemory(bytes);
    Unpack(bytes, world);
}

}  // namespace vantro::fuzz
