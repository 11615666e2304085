// The version of slime data: major, minor and patch. A record holds it as bytes, of which missing ones count as 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace vantro {

using SlimeVersion = std::array<uint8_t, 3>;

constexpr SlimeVersion currentVersion{2, 1, 0};

// What a record made in this run carries.
inline Bytes CurrentVersionBytes() {
    return {currentVersion.begin(), currentVersion.end()};
}

// A number by which versions compare.
constexpr int64_t VerToNum(int major, int minor, int patch) {
    return int64_t{major} * 65536 + minor * 256 + patch;
}
int64_t VerToNum(ByteView version);

// "." separates in messages and links, "-" in the names of the player's slimes.
std::string VerToStr(ByteView version, char separator = '.');
// Raises an `Error` for anything but one to three numbers from 0 to 255.
SlimeVersion StrToVer(std::string_view text, char separator = '.');

}  // namespace vantro
