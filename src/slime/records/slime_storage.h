// Slime files by name, gift payloads, and the way of a saved slime into and out of the scene's host. The formats are in
// slime_file.h, slime_version.h and slime_names.h. What concerns a host is defined in hosts/record_transfer.cpp.
#pragma once

#include <optional>
#include <string>

#include "slime/records/slime_data.h"

namespace vantro {

struct SlimeStorage {
    // The path of a slime file: the writable copy if there is one, else the packaged one.
    static std::string SolveSlimeFilename(const std::string& fname);

    static void SaveSlimeData(const std::string& fname, const SlimeData& slimeData);
    // The record, migrated. An old one without an identity gets one, and is written back to the file `fname` if the
    // player has that. Every error is logged and raised again.
    static SlimeData CreateSlimeDataFromBytes(ByteView bytes, const std::string& fname = "");

    // A gift payload is a slime file in URL-safe Base64; nothing is compressed.
    static std::string GetBase64CompressedSlimeData(const std::string& fname);
    static void CreateSlimeFromBase64Compressed(const std::string& b64str, Slimer& slimer);

    // The slimes of the collection are JSON records: see `SlimeViewHelper`.
    static std::optional<SlimeData> GetSlimeData(const std::string& fname);
    static void Save(const Slimer& slimer, bool saveToStreamingPath);
    // False when there is no such record; a damaged one raises an `Error`. Either way the slime stays as it was.
    static bool Load(const std::string& fname, Slimer& slimer);
};

}  // namespace vantro
