/*
 * Converts bytes to and from hex, Base64, percent escapes and UTF-8. Broken Base64 raises an
 * error, whereas broken UTF-8 turns into replacement marks and a broken percent escape stays as it
 * is. The UTF-8 functions all rest on `TakeCharacter` and `AppendCharacter`, which read and write
 * one character.
 */
#include "engine/base/encoding.h"

#include <charconv>

#include <openssl/evp.h>

#include "engine/base/error.h"

namespace vantro {
namespace {

constexpr char32_t lastCharacter = 0x10FFFF;

// Takes one character from the front of `rest`, or as much of a broken one as could still have been well-formed.
char32_t TakeCharacter(std::string_view& rest) {
    // `rest` must not be empty. The lead byte is taken whatever follows, so the loop in
    // `DecodeUtf8` always moves on.
    const auto lead = static_cast<uint8_t>(rest.front());
    rest.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Bytes from 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 would begin overlong forms,
    // and those above 0xF4 lie past the last character.
    if (lead < 0xC2 || lead > 0xF4) return replacementMark;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The second byte's range rules out overlong forms, surrogates and what lies past the last character.
    int lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    int highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // Keeps the 5, 4 or 3 payload bits of the lead. E2 82 AC starts with 2, becomes 0x82 with the
    // second byte, and 0x20AC with the third.
    char32_t character = lead & (0x3F >> following);
    // The special range holds for the second byte alone; later ones may be anything from 0x80 to
    // 0xBF.
    for (int i = 0; i < following; ++i, lowest = 0x80, highest = 0xBF) {
        const int next = rest.empty() ? 0 : static_cast<uint8_t>(rest.front());
        // The unfitting byte stays in `rest`: E2 41 gives a mark and then "A". At the end of the
        // text, the 0 falls below the range and gives a mark too.
        if (next < lowest || next > highest) return replacementMark;
        character = character << 6 | (next & 0x3F);
        rest.remove_prefix(1);
    }
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    // Surrogates and numbers past the last character have no UTF-8 form.
    if (character > lastCharacter || (character >= 0xD800 && character < 0xE000)) character = replacementMark;
    constexpr uint8_t leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The lead takes the top bits, and the loop below adds six at a time: 0x20AC gives E2, then 82
    // and AC.
    text += static_cast<char>(leads[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

}  // namespace

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string ToBase64(ByteView bytes) {
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);  // With room for the zero that the library ends it with.
    // The returned length leaves out the final zero. Five bytes get room for 9 characters and end
    // up as 8.
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library reads "=" as a zero wherever it stands, and drops some foreign characters at the end.
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet. `find_first_not_of` gives `npos`
    // when there is none, and `substr` would throw on that, hence the `min`.
    const std::string tail = digits.substr(std::min(digits.find_first_not_of(alphabet), digits.size()));
    if (digits.size() % 4 != 0 || !(tail.empty() || tail == "=" || tail == "==")) {
        throw Error("The text is not valid Base64");
    }
    Bytes bytes(digits.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size()));
    // The library writes three bytes for each four digits, padding included. "TWE=" yields 3, and
    // the tail of one "=" cuts them to the 2 of "Ma".
    bytes.resize(bytes.size() - tail.size());
    return bytes;
}

std::string ToLowerAscii(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) {
        // Bytes of longer UTF-8 characters lie outside this range and pass unchanged.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lowered;
}

std::string PercentEncode(std::string_view text, std::string_view kept) {
    std::string encoded;
    for (const char c : text) {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '.' || c == '_' || kept.find(c) != kept.npos;
        // The cast keeps bytes from 0x80 up from formatting as negative numbers where `char` is
        // signed. "é" in UTF-8 becomes "%C3%A9".
        encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        uint8_t byte = 0;
        // Both digits must parse. In "%4G" the percent sign is copied alone and reading goes on
        // with the "4". A "+" stays a plus.
        const bool escaped = text.size() >= 3 && text[0] == '%' &&
                             std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += escaped ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendCharacter(text, character);
    return text;
}

std::string ToValidUtf8(std::string_view text) {
    // Well-formed text comes back unchanged.
    return EncodeUtf8(DecodeUtf8(text));
}

}  // namespace vantro
