/*
 * Turns bytes and text into identifiers, digests and Base64, and takes names and links apart. The
 * Base64 variants differ from the standard form only in a few characters, so each one swaps those
 * after encoding and swaps them back before decoding.
 */
#include "core/util/text_codes.h"

#include <algorithm>

#include "engine/base/digest.h"
#include "engine/base/encoding.h"
#include "engine/base/guid.h"
#include "engine/base/parse.h"

namespace vantro {
namespace {

std::string Replaced(std::string text, char from, char to) {
    std::ranges::replace(text, from, to);
    return text;
}

std::string UnescapeQueryPart(std::string_view part) {
    return Replaced(ToValidUtf8(PercentDecode(part)), '+', ' ');
}

}  // namespace

// The 16 bytes of a GUID make 24 Base64 characters, two of them padding, which the link form
// drops.
std::string CreateSlimeUUID() {
    const Guid guid = Guid::New();
    return Base64UriSafeEncode({guid.bytes.begin(), guid.bytes.end()});
}

std::string GetHashStr(std::string_view str) {
    return Sha1Hex(AsBytes(str));
}

std::string Base64Encode(std::string_view plainText) {
    return ToBase64(AsBytes(plainText));
}

std::string Base64Decode(std::string_view encoded) {
    return ToValidUtf8(AsText(FromBase64(encoded)));
}

std::string Base64NoSlashEncode(std::string_view plainText) {
    return Replaced(Base64Encode(plainText), '/', '_');
}

std::string Base64NoSlashDecode(std::string encoded) {
    return Base64Decode(Replaced(std::move(encoded), '_', '/'));
}

std::string Base64UriSafeEncode(const Bytes& data) {
    std::string text = ToBase64(data);
    std::erase(text, '=');
    return Replaced(Replaced(std::move(text), '/', '_'), '+', '-');
}

Bytes Base64UriSafeDecode(std::string encoded) {
    // Restores the padding that the encoder dropped: 22 characters leave a remainder of 2 and get
    // two "=". Text that still has its padding leaves 0 and stays as it is.
    if (const size_t over = encoded.size() % 4; over >= 2) encoded.append(4 - over, '=');
    return FromBase64(Replaced(Replaced(std::move(encoded), '_', '/'), '-', '+'));
}

std::string CleanObjName(std::string_view name) {
    // Without a bracket, find gives npos and substr keeps the whole name.
    return std::string(Trim(name.substr(0, name.find('('))));
}

std::map<std::string, std::string> GetUriQueryParams(std::string_view uri) {
    uri = uri.substr(0, uri.find('#'));
    // The min turns npos into the end of the text, since substr throws on a start beyond it.
    std::string query(uri.substr(std::min(uri.find('?'), uri.size())));
    std::erase(query, '?');

    std::map<std::string, std::string> parameters;
    for (const std::string_view piece : Split(query, '&')) {
        const std::vector<std::string_view> parts = Split(piece, '=');
        // A key that comes twice keeps its last value, and one without "=" gets an empty one:
        // "?x=1&x=2&y" gives x as "2" and y as "".
        parameters[UnescapeQueryPart(parts[0])] = parts.size() > 1 ? UnescapeQueryPart(parts[1]) : "";
    }
    return parameters;
}

}  // namespace vantro
