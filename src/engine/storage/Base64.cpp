/*
 * Passes bits through a small accumulator, filled eight at a time and emptied six at a time to
 * encode, and the other way round to decode.
 */
#include "engine/storage/Base64.h"

namespace Zelmor::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    unsigned bitCount = 0;
    for (const char byte : bytes) {
        bits = bits << 8U | static_cast<unsigned char>(byte);
        // The letter "M" (binary 01001101) gives 010011, which is "T", and leaves two bits waiting
        // in `bitCount`.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kAlphabet[bits >> (bitCount - 6) & 0x3FU];
    }
    // Left-over bits are filled with zeros on the right: the 01 left from "M" becomes 010000, "Q",
    // and the padding makes it "TQ==".
    if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 0x3FU];
    while (text.size() % 4 != 0) text += kPadding;
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return {};
    // At most two signs are taken off, so a third one, or one in the middle, meets the alphabet
    // search and fails there.
    for (int padding = 0; padding < 2 && text.ends_with(kPadding); ++padding) text.remove_suffix(1);

    std::string bytes;
    unsigned bits = 0;
    unsigned bitCount = 0;
    for (const char letter : text) {
        const std::size_t value = kAlphabet.find(letter);
        if (value == std::string_view::npos) return {};
        bits = bits << 6U | static_cast<unsigned>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

}  // namespace Zelmor::Base64
