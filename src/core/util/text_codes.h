// Identifiers, digests and Base64 variants as they appear in file names and links, and two readers of names. The
// decoders raise an `Error` on a text that is not Base64.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace vantro {

// 22 characters that are safe in a link.
std::string CreateSlimeUUID();
// SHA-1, as lower-case hex.
std::string GetHashStr(std::string_view str);

std::string Base64Encode(std::string_view plainText);
std::string Base64Decode(std::string_view encoded);

// For file names: "_" in place of "/".
std::string Base64NoSlashEncode(std::string_view plainText);
std::string Base64NoSlashDecode(std::string encoded);

// For links: "_" and "-" in place of "/" and "+", and no padding.
std::string Base64UriSafeEncode(const Bytes& data);
Bytes Base64UriSafeDecode(std::string encoded);

// "Slime (Clone)" gives "Slime".
std::string CleanObjName(std::string_view name);

// A "+" reads as a space even when it was escaped. An address without a query gives one empty key.
std::map<std::string, std::string> GetUriQueryParams(std::string_view uri);

}  // namespace vantro
