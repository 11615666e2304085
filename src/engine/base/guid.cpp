/*
 * Fills identifiers with bytes from OpenSSL's random generator, marks them as version 4 and writes
 * them as hyphenated hex.
 */
#include "engine/base/guid.h"

#include <algorithm>

#include <openssl/rand.h>

#include "engine/base/encoding.h"
#include "engine/base/error.h"

namespace vantro {

Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw Error("The system gives no random bytes");
    return bytes;
}

Guid Guid::New() {
    Guid guid;
    std::ranges::copy(RandomBytes(guid.bytes.size()), guid.bytes.begin());
    // Replaces the upper four bits only: 0xAB becomes 0x4B.
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;  // The version.
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;  // The variant.
    return guid;
}

std::string Guid::ToString() const {
    std::string text = ToHex(bytes);
    // From the back, so that no insertion shifts a position still to come.
    for (const int position : {20, 16, 12, 8}) text.insert(text.begin() + position, '-');
    return text;
}

}  // namespace vantro
