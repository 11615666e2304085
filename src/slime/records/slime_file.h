// The slime file, in which a slime travels as a gift: a signature, the version, and the record as an object stream.
#pragma once

#include <array>

#include "slime/records/slime_data.h"

namespace vantro {

constexpr std::array<uint8_t, 8> slimeFileCode{9, 8, 0, 1, 6, 7, 0, 2};

struct SlimeFile {
    SlimeVersion version{};  // The header's.
    SlimeData record;        // As stored: not yet migrated.
};

// The bytes may be hostile. Raises an `Error` unless they are a slime file of a known version whose record passes
// `SlimeData::Check` and `SlimeData::CheckPaintedTextures`.
SlimeFile DecodeSlimeFile(ByteView bytes);

// A record without a version is written as one of the current version.
Bytes EncodeSlimeFile(SlimeData record);

}  // namespace vantro
