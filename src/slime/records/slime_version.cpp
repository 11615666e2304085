/*
 * Converts versions between bytes, comparable numbers and text. Bytes are first brought to exactly
 * three; text is parsed strictly.
 */
#include "slime/records/slime_version.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/parse.h"

namespace vantro {
namespace {

// {2, 1} becomes 2.1.0, and bytes after the third are dropped.
SlimeVersion Padded(ByteView bytes) {
    SlimeVersion version{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), version.size()), version.begin());
    return version;
}

}  // namespace

// 2.1.0 gives 2 * 65536 + 1 * 256 + 0 = 131328.
int64_t VerToNum(ByteView version) {
    const auto [major, minor, patch] = Padded(version);
    return VerToNum(major, minor, patch);
}

std::string VerToStr(ByteView version, char separator) {
    return fmt::to_string(fmt::join(Padded(version), std::string_view(&separator, 1)));
}

SlimeVersion StrToVer(std::string_view text, char separator) {
    SlimeVersion version{};
    size_t count = 0;
    for (const std::string_view piece : Split(text, separator)) {
        const std::optional<uint8_t> number = ParseNumber<uint8_t>(piece);
        // The count is tested before the write, so a fourth piece throws instead of landing behind
        // the array. "2.1" gives 2.1.0.
        if (!number || count == version.size()) throw Error("Unable to parse version string: {}", text);
        version[count++] = *number;
    }
    return version;
}

}  // namespace vantro
