/*
 * Converts between UTF-8 and code points and changes the case of letters from a fixed table. Case
 * changes decode, map each code point and encode again, so malformed input comes out with
 * replacement characters.
 */
#include "engine/canvas/text/Unicode.h"

#include <bit>

namespace Zelmor {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Every `step`th letter from `first` to `last` has its capital `distance` before it.
struct CaseRange {
    char32_t first;
    char32_t last;
    int distance;
    unsigned step;
};

// The order matters, as the first matching row wins. "I" must meet the a to z row before that of
// the dotless "ı", and "ς" its own row before the one from "α", which would take it to an
// unassigned code point.
constexpr CaseRange kCaseRanges[] = {
    {U'a', U'z', 32, 1}, {U'à', U'ö', 32, 1}, {U'ø', U'þ', 32, 1}, {U'ÿ', U'ÿ', -121, 1}, {U'ı', U'ı', 232, 1},
    {U'ā', U'ķ', 1, 2},  {U'ĺ', U'ň', 1, 2},  {U'ŋ', U'ŷ', 1, 2},  {U'ź', U'ž', 1, 2},    {U'ơ', U'ơ', 1, 1},
    {U'ư', U'ư', 1, 1},  {U'ș', U'ț', 1, 2},  {U'ạ', U'ỹ', 1, 2},  {U'ά', U'ά', 38, 1},   {U'έ', U'ί', 37, 1},
    {U'ς', U'ς', 31, 1}, {U'α', U'ϋ', 32, 1}, {U'ό', U'ό', 64, 1}, {U'ύ', U'ώ', 63, 1},   {U'а', U'я', 32, 1},
    {U'ѐ', U'џ', 80, 1}, {U'ґ', U'ґ', 1, 1},
};

char32_t Capital(char32_t letter) {
    for (const auto& [first, last, distance, step] : kCaseRanges) {
        // Where capitals and small letters alternate, a step of 2 skips the capitals: "Ă" is 1
        // past "ā" and stays as it is.
        if (letter >= first && letter <= last && (letter - first) % step == 0) return letter - distance;
    }
    return letter;
}

char32_t Small(char32_t capital) {
    for (const auto& [first, last, distance, step] : kCaseRanges) {
        const char32_t letter = capital + distance;
        // "Σ" is 31 before "ς" and 32 before "σ"; passing over the first match leaves "σ", also at
        // a word's end.
        const bool isFinalSigma = letter == U'ς';
        if (letter >= first && letter <= last && (letter - first) % step == 0 && !isFinalSigma) return letter;
    }
    return capital;
}

/// Takes one character off the front.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, one for a stray continuation byte, two
    // to four for a sequence. The text must not be empty here.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7FU >> length);
    for (int index = 1; index < length; ++index, text.remove_prefix(1)) {
        // The unexpected byte stays in the text and starts the next character, so E2 41 reads as
        // U+FFFD and "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        // E2 82 AC grows from 2 to 0x82 to 0x20AC.
        character = character << 6U | (text.front() & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Rejects overlong forms, such as C0 80 for 0, along with surrogates and values past the last
    // code point.
    return character < kLeastOfLength[length] || character > 0x10FFFF || isSurrogate ? kReplacement : character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        // Counts the bytes after the lead: 0x20AC has 2, so the lead is E0 | 2 and the rest are 82
        // and AC.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(kLeadMarks[following] | character >> (6 * following));
        while (following-- > 0) bytes += static_cast<char>(0x80U | (character >> (6 * following) & 0x3FU));
    }
    return bytes;
}

std::string ToLowerCase(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) letter = Small(letter);
    return EncodeUtf8(letters);
}

std::string ToUpperCase(std::string_view text) {
    // A new string, since "ß" adds a letter; lower-casing keeps the count and works in place.
    std::u32string capitals;
    for (const char32_t letter : DecodeUtf8(text)) {
        if (letter == U'ß') {
            capitals += U"SS";
        } else {
            capitals += Capital(letter);
        }
    }
    return EncodeUtf8(capitals);
}

}  // namespace Zelmor
