/*
 * Finds, reads and writes slime files by name, on top of the encoding in slime_file.cpp. Bytes
 * that come in are decoded, migrated and, if they are old, given an identity, which may write the
 * player's file anew. `GetSlimeData` takes another way, to the JSON records of `SlimeViewHelper`.
 */
#include "slime/records/slime_storage.h"

#include "core/util/local_files.h"
#include "core/util/storage_paths.h"
#include "core/util/text_codes.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "slime/records/slime_file.h"
#include "slime/records/slime_names.h"
#include "slime/records/slime_view_helper.h"

namespace vantro {
namespace {

constexpr SlimeVersion firstVersionWithIdentity{2, 0, 0};

std::string WritablePath(const std::string& fname) {
    RequireSlimeName(fname);
    return GetPersistentDataPath4SlimeData(fname);
}

// Expects a migrated record, since that is what gets saved. Without a writable copy nothing could
// keep the new identity, so none is given. The record keeps its old version in the file, but the
// identity now in it prevents another one at the next load.
void UpgradeIdentity(SlimeFile& file, const std::string& fname) {
    if (file.version >= firstVersionWithIdentity || file.record.slimeUUID != "") return;
    if (!FileExists(WritablePath(fname))) return;
    if (fname.empty()) throw Error("Can't load legacy slime with no file name: {}", VerToStr(file.version));
    LogInfo("Updating slime with new UUID: {}", fname);
    file.record.slimeUUID = CreateSlimeUUID();
    SlimeStorage::SaveSlimeData(fname, file.record);
}

}  // namespace

std::string SlimeStorage::SolveSlimeFilename(const std::string& fname) {
    const std::string writable = WritablePath(fname);
    // The packaged path is returned untested; a missing file shows up when it is read.
    return FileExists(writable) ? writable : GetStreamingAssetsPath4SlimeData(fname);
}

void SlimeStorage::SaveSlimeData(const std::string& fname, const SlimeData& slimeData) {
    if (fname.empty()) return LogError("Missing file name");
    const std::string path = WritablePath(fname);
    // Encoded in full before the file is touched, so a record that cannot be encoded leaves the
    // old file as it was.
    const Bytes file = EncodeSlimeFile(slimeData);
    WriteFile(path, file);
    LogInfo("Cutout '{}' saved (size={} KB)", fname, file.size() / 1024);
    LogError("sliam={}", path);
}

SlimeData SlimeStorage::CreateSlimeDataFromBytes(ByteView bytes, const std::string& fname) {
    try {
        SlimeFile file = DecodeSlimeFile(bytes);
        file.record.Migrate();
        UpgradeIdentity(file, fname);
        // A member of a local is not moved by itself; without the `move` the record would be
        // copied.
        return std::move(file.record);
    } catch (const Error& error) {
        LogError("Cannot read the slime file \"{}\": {}", fname, error.what());
        throw;
    }
}

std::string SlimeStorage::GetBase64CompressedSlimeData(const std::string& fname) {
    const std::shared_ptr<UrlRequest> file = ReadWWWFromFile(SolveSlimeFilename(fname));
    if (file->Failed()) throw Error("Unable to open file: {}", fname);
    // The bytes go out as they are stored, neither decoded nor migrated.
    return Base64UriSafeEncode(file->Data());
}

std::optional<SlimeData> SlimeStorage::GetSlimeData(const std::string& fname) {
    return SlimeViewHelper::LoadSlimeData(fname);
}

}  // namespace vantro
