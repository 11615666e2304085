// Bytes as text and back: hex, Base64, percent escapes and UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace vantro {

// Two lower-case digits for each byte.
std::string ToHex(ByteView bytes);

// The standard alphabet, padded with "=". Decoding skips white space and raises an `Error` on anything else foreign.
std::string ToBase64(ByteView bytes);
Bytes FromBase64(std::string_view text);

// Only the letters A to Z change.
std::string ToLowerAscii(std::string_view text);

// Letters, digits, "-", ".", "_" and the marks in `kept` stay; every other byte becomes "%XX".
std::string PercentEncode(std::string_view text, std::string_view kept = "");
// "%20" gives a space. A "%" without two hex digits stands for itself.
std::string PercentDecode(std::string_view text);

constexpr char32_t replacementMark = U'\uFFFD';

// Each ill-formed sequence becomes one replacement mark; so does, when encoding, a number that is no character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string ToValidUtf8(std::string_view text);

}  // namespace vantro
