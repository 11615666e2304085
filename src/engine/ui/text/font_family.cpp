#include "engine/ui/text/font_family.h"

#include <algorithm>
#include <array>

#include <utf8proc.h>

#include "engine/assets/resources.h"
#include "engine/base/encoding.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/reflect/object_store.h"
#include "engine/ui/text/system_fonts.h"

namespace vantro {
namespace {

// The text faces in the order in which they are asked, then emoji. Latin, Greek and Cyrillic come first, then
// Chinese, Japanese and Korean, then the other scripts.
constexpr std::array paths{
    "Fonts/Regular",
    "Fonts/Bold",
    "Fonts/Scripts/Sans",
    "Fonts/Scripts/Hei",
    "Fonts/Scripts/Arabic",
    "Fonts/Scripts/Hebrew",
    "Fonts/Scripts/Devanagari",
    "Fonts/Scripts/Bengali",
    "Fonts/Scripts/Thai",
    "Fonts/Scripts/Tamil",
    "Fonts/Scripts/Telugu",
    "Fonts/Scripts/Kannada",
    "Fonts/Scripts/Malayalam",
    "Fonts/Scripts/Gujarati",
    "Fonts/Scripts/Gurmukhi",
    "Fonts/Scripts/Oriya",
    "Fonts/Scripts/Sinhala",
    "Fonts/Scripts/Khmer",
    "Fonts/Scripts/Lao",
    "Fonts/Scripts/Myanmar",
    "Fonts/Scripts/Georgian",
    "Fonts/Scripts/Armenian",
    "Fonts/Scripts/Ethiopic",
    "Fonts/Scripts/Tibetan",
    "Fonts/Scripts/Thaana",
    "Fonts/Scripts/Syriac",
    "Fonts/Scripts/Mongolian",
    "Fonts/Scripts/Cherokee",
    "Fonts/Scripts/CanadianSyllabics",
    "Fonts/Scripts/OlChiki",
    "Fonts/Scripts/Tifinagh",
    "Fonts/Scripts/Javanese",
    "Fonts/Scripts/Balinese",
    "Fonts/Scripts/Sundanese",
    "Fonts/Scripts/Adlam",
    "Fonts/Scripts/NKo",
    "Fonts/Scripts/Vai",
    "Fonts/Scripts/Yi",
    "Fonts/Scripts/Lisu",
    "Fonts/Scripts/MeeteiMayek",
    "Fonts/Scripts/Chakma",
    "Fonts/Scripts/HanifiRohingya",
    "Fonts/Scripts/TaiTham",
    "Fonts/Scripts/NewTaiLue",
    "Fonts/Scripts/TaiViet",
    "Fonts/Scripts/Limbu",
    "Fonts/Emoji",
};
constexpr size_t regularFace = 0;
constexpr size_t boldFace = 1;
constexpr size_t sans = 2;
constexpr size_t emoji = paths.size() - 1;

constexpr char32_t emojiSelector = 0xFE0F;

// What a font need not have: HarfBuzz hides it.
bool IsIgnorable(char32_t c) {
    return c == 0xAD || c == 0x34F || c == 0x61C || (c >= 0x115F && c <= 0x1160) || (c >= 0x180B && c <= 0x180F) ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
           c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 || (c >= 0xE0000 && c <= 0xE0FFF);
}

// What only follows an emoji: a skin tone, the joiner, the tags of a flag and the keycap; and the letters of a flag.
bool AsksForEmoji(char32_t c) {
    return c == emojiSelector || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x200D || (c >= 0xE0020 && c <= 0xE007F) ||
           c == 0x20E3 || (c >= 0x1F1E6 && c <= 0x1F1FF);
}

// A Hangul syllable written in its parts, as one code point; 0 for anything else. Fonts have the syllables, and the
// shaping puts the parts together where the font has them so.
char32_t HangulSyllable(std::u32string_view parts) {
    constexpr char32_t leading = 0x1100, vowel = 0x1161, trailing = 0x11A7, first = 0xAC00;
    constexpr char32_t vowels = 21, trailings = 28;
    if (parts.size() < 2 || parts.size() > 3) return 0;
    const char32_t l = parts[0] - leading, v = parts[1] - vowel, t = parts.size() == 3 ? parts[2] - trailing : 0;
    if (l >= 19 || v >= vowels || t >= trailings || (parts.size() == 3 && t == 0)) return 0;
    return first + (l * vowels + v) * trailings + t;
}

// The one code point that a letter with marks composes to, as "e" and U+0301 to "é"; 0 where there is none.
char32_t Composed(std::u32string_view character) {
    std::u32string codes(character);
    const auto length = utf8proc_normalize_utf32(reinterpret_cast<utf8proc_int32_t*>(codes.data()),
                                                 static_cast<utf8proc_ssize_t>(codes.size()),
                                                 static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_STABLE));
    return length == 1 ? codes[0] : 0;
}

}  // namespace

Face FontFamily::Choose(std::u32string_view character, bool bold) {
    const bool isEmoji = std::ranges::any_of(character, AsksForEmoji) && Open(emoji).GlyphIndex(character.front()) != 0;
    if (isEmoji) return FaceOf(emoji, bold);
    if (const auto member = FirstTextFace(character, bold)) return FaceOf(*member, bold);
    if (Open(emoji).GlyphIndex(character.front()) != 0) return FaceOf(emoji, bold);
    if (const auto member = FirstTextFace(character.substr(0, 1), bold)) return FaceOf(*member, bold);
    if (const Font* font = SystemFont(character)) return {font, bold ? syntheticBoldness : 0};
    return {};
}

// Asked once for each character, whose answer is kept even where it is none.
const Font* FontFamily::SystemFont(std::u32string_view character) {
    std::u32string shown;
    for (const char32_t c : character) {
        if (!IsIgnorable(c)) shown += c;
    }
    const auto [choice, isNew] = systemChoices_.try_emplace(shown);
    if (!isNew) return choice->second;
    const std::string file = FindSystemFont(shown);
    if (file.empty()) return nullptr;
    Ref<Font>& font = systemFonts_[file];
    try {
        if (!font) font = Create<Font>(ReadFile(file));
    } catch (const Error& error) {
        LogWarning("FontFamily>>> {} cannot be read: {}", file, error.what());
        return nullptr;
    }
    const bool covers = std::ranges::all_of(shown, [&](char32_t c) { return font->GlyphIndex(c) != 0; });
    return choice->second = covers ? font.Get() : nullptr;
}

std::optional<size_t> FontFamily::FirstTextFace(std::u32string_view character, bool bold) {
    for (size_t member = bold ? boldFace : regularFace; member < emoji;
         member = member == regularFace ? sans : member + 1) {
        if (Covers(member, character)) return member;
    }
    return std::nullopt;
}

Face FontFamily::Replacement(bool bold) {
    return FaceOf(sans, bold);
}

const Font& FontFamily::Open(size_t member) {
    if (fonts_.empty()) fonts_.resize(paths.size());
    if (!fonts_[member]) fonts_[member] = RequireResource<Font>(paths[member]);
    return *fonts_[member];
}

Face FontFamily::FaceOf(size_t member, bool inBold) {
    const bool hasBold = member == regularFace || member == boldFace || member == emoji;
    return {&Open(member), inBold && !hasBold ? syntheticBoldness : 0};
}

bool FontFamily::Covers(size_t member, std::u32string_view character) {
    const Font& font = Open(member);
    if (const char32_t syllable = HangulSyllable(character)) return font.GlyphIndex(syllable) != 0;
    // The rounded font has marks, but does not say where they sit on a letter: it sets a letter with marks only where
    // it has the two as one.
    const bool placesMarks = member != regularFace && member != boldFace;
    if (!placesMarks && std::ranges::count_if(character, [](char32_t c) { return !IsIgnorable(c); }) > 1) {
        const char32_t composed = Composed(character);
        return composed != 0 && font.GlyphIndex(composed) != 0;
    }
    return std::ranges::all_of(character, [&](char32_t c) { return IsIgnorable(c) || font.GlyphIndex(c) != 0; });
}

}  // namespace vantro
