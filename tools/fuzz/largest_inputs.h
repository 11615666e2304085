// The largest inputs that the toy makes itself, and those just past the bounds that it sets on what it reads: for the
// tests, and as seeds that take the fuzzer up to the bounds (scripts/fuzz).
#pragma once

#include <string>

#include "engine/base/bytes.h"

namespace vantro::fuzz {

// Of noise, which no PNG compresses.
Bytes NoisePng(int width, int height);
// The slime file `sample` with `picture` painted on it, and as many decoration materials as the largest set has.
Bytes SlimeFileWith(ByteView sample, const Bytes& picture, const std::string& uuid);
// A gift link that carries the slime file, with the longest label that the make screen takes.
std::string GiftLinkOf(ByteView slimeFile);
// Cut or padded to `length` with a key that the reader ignores.
std::string LinkOfLength(std::string link, size_t length);

}  // namespace vantro::fuzz
