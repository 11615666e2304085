// Where one character, as a reader sees it, ends: a letter with its marks, an emoji with its skin tone, variation
// selector and the emoji joined to it, the two letters of a flag, a Hangul syllable written in parts, an Indic
// conjunct. The rules are Unicode's own, as utf8proc keeps them, with the conjuncts of Unicode 15.1 added.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace vantro {

// Where each character begins, counted in code points, and last the length: {0} for an empty text.
std::vector<size_t> CharacterBounds(std::u32string_view text);

// The longest start of `text` that ends between two such characters and holds at most `count` of them and at most
// `bytes` bytes. Bytes that are not UTF-8 count as a character each.
std::string_view LeadingCharacters(std::string_view text, size_t count, size_t bytes);

}  // namespace vantro
