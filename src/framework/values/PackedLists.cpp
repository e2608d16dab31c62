/*
 * Turns lists of numbers and strings into the text that is stored, and back. Both packers build
 * bytes that begin with a type byte and encode them as Base64; the string form then adds the
 * joined strings, unencoded, after a '|'. The readers check the shape and the type byte before
 * they build a list. String lengths are counted in UTF-16 units although the text itself is UTF-8,
 * so the helpers at the top translate between the two.
 */
#include "framework/values/PackedLists.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/storage/Base64.h"

namespace Zelmor::PackedLists {
namespace {

constexpr char kIntType = 1;
constexpr char kStringType = 3;
constexpr std::size_t kIntSize = 4;
constexpr int kLongestString = 255;

/// How many UTF-16 units the character that starts at this UTF-8 byte takes; 0 inside a character.
int UnitsAt(char byte) {
    const auto bits = static_cast<unsigned char>(byte);
    if ((bits & 0xC0U) == 0x80U) return 0;
    // A lead byte from 0xF0 up starts a four-byte character, which UTF-16 writes as a surrogate
    // pair. A two-byte character such as é counts 1 for its lead byte and 0 for the other.
    return bits >= 0xF0U ? 2 : 1;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (const char byte : text) units += UnitsAt(byte);
    return units;
}

/// Cuts that many units off the front; nothing when the text is too short, or the cut would split a character.
std::optional<std::string> TakeUnits(std::string_view& text, int units) {
    // The loop runs on through the bytes inside a character even when no units are left, so a cut
    // lands on a character's edge. Asking for 1 unit of a four-byte character takes the count to
    // -1, which the check below refuses.
    std::size_t end = 0;
    while (end < text.size() && (units > 0 || UnitsAt(text[end]) == 0)) units -= UnitsAt(text[end++]);
    if (units != 0) return std::nullopt;
    std::string taken(text.substr(0, end));
    text.remove_prefix(end);
    return taken;
}

template <class T>
std::vector<T> Corrupt(std::string_view key) {
    Log::Error("Corrupt preference file for {}", key);
    return {};
}

}  // namespace

std::string PackInts(const std::vector<int>& list) {
    std::string bytes(1, kIntType);
    for (const int number : list) {
        for (std::size_t place = 0; place < kIntSize; ++place) {
            // The lowest byte goes first: 258 is written as 2, 1, 0, 0.
            bytes += static_cast<char>(static_cast<std::uint32_t>(number) >> (8 * place));
        }
    }
    return Base64::Encode(bytes);
}

std::vector<int> UnpackInts(std::string_view text, std::string_view key) {
    const std::string bytes = Base64::Decode(text).value_or("");
    // One type byte and four for each number leave a remainder of 1: an empty list has 1 byte, two
    // numbers have 9. Passing this check also means that front() has a byte to read.
    if (bytes.size() % kIntSize != 1) return Corrupt<int>(key);
    if (bytes.front() != kIntType) {
        Log::Error("{} is not a Int32 array", key);
        return {};
    }
    std::vector<int> list;
    for (std::size_t start = 1; start < bytes.size(); start += kIntSize) {
        std::uint32_t number = 0;
        // Goes from the highest byte down, so 2, 1, 0, 0 becomes 258 again. The cast to unsigned
        // char keeps a byte above 127 from filling the higher bits with ones.
        for (std::size_t place = kIntSize; place-- > 0;) {
            number = number << 8U | static_cast<unsigned char>(bytes[start + place]);
        }
        list.push_back(static_cast<int>(number));
    }
    return list;
}

std::optional<std::string> PackStrings(const std::vector<std::string>& list, std::string_view key) {
    std::string header(1, kStringType);
    std::string joined;
    for (const std::string& entry : list) {
        const int length = Utf16Length(entry);
        // The length must fit in the header's single byte. One string that is too long refuses the
        // whole list.
        if (length > kLongestString) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return std::nullopt;
        }
        header += static_cast<char>(length);
        joined += entry;
    }
    return Base64::Encode(header) + '|' + joined;
}

std::vector<std::string> UnpackStrings(std::string_view text, std::string_view key) {
    // The first '|' is the right one even if the strings contain more of them, because Base64
    // never uses that character.
    const std::size_t separator = text.find('|');
    if (separator == std::string_view::npos) return Corrupt<std::string>(key);
    const std::string header = Base64::Decode(text.substr(0, separator)).value_or("");
    if (header.empty()) return Corrupt<std::string>(key);
    if (header.front() != kStringType) {
        Log::Error("{} is not a string array", key);
        return {};
    }
    text.remove_prefix(separator + 1);
    std::vector<std::string> list;
    // Lengths 2 and 1 split "abc" into "ab" and "c". The cast is needed because a length above 127
    // may be negative as a char.
    for (const char length : header.substr(1)) {
        std::optional<std::string> entry = TakeUnits(text, static_cast<unsigned char>(length));
        if (!entry) return Corrupt<std::string>(key);
        list.push_back(std::move(*entry));
    }
    return list;
}

}  // namespace Zelmor::PackedLists
