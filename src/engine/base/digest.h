// MD5 and SHA-1 digests, as lower-case hex. They tell whether content has changed; neither withstands a forger.
#pragma once

#include <memory>
#include <string>

#include "engine/base/bytes.h"

namespace vantro {

// For data that arrives in pieces.
class Digest {
public:
    enum class Algorithm { Md5, Sha1 };

    explicit Digest(Algorithm algorithm);

    void Add(ByteView bytes);
    // Of all that was added; the digest then starts afresh.
    std::string Finish();

private:
    std::unique_ptr<void, void (*)(void*)> context_;
};

std::string Md5Hex(ByteView bytes);
std::string Sha1Hex(ByteView bytes);

}  // namespace vantro
