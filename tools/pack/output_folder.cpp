/*
 * Clears stale files first, then saves the new ledger, then writes the files, so a run cut short
 * at any point leaves no file that the ledger does not name.
 */
#include "pack/output_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/io/files.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

void WriteIfChanged(const std::string& path, ByteView bytes) {
    if (!FileExists(path) || !std::ranges::equal(ReadFile(path), bytes)) WriteFile(path, bytes);
}

void RemoveWithEmptiedFolders(const fs::path& root, fs::path relative) {
    // Removing a folder that still holds something fails into this code, which ends the climb; an
    // empty `relative` ends it before `root` itself.
    std::error_code notEmpty;
    while (!relative.empty() && fs::remove(root / relative, notEmpty)) relative = relative.parent_path();
}

}  // namespace

void UpdateFolder(const std::string& folder, const FileSet& files, const std::string& ledgerPath) {
    std::ifstream oldLedger(ledgerPath);
    // Without a ledger, as on a first run, the loop ends at once and nothing is removed.
    for (std::string path; std::getline(oldLedger, path);) {
        if (!files.contains(path) && StaysInsideFolder(path)) RemoveWithEmptiedFolders(folder, path);
    }

    std::string ledger;
    for (const auto& [path, bytes] : files) ledger += path + "\n";
    WriteIfChanged(ledgerPath, AsBytes(ledger));
    for (const auto& [path, bytes] : files) WriteIfChanged(folder + "/" + path, bytes);
}

}  // namespace vantro
