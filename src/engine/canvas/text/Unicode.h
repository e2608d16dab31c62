#pragma once

#include <string>
#include <string_view>

namespace Zelmor {

/// A malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// For Latin, Greek and Cyrillic letters, whatever the device's locale is; "ß" becomes "SS".
std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);

}  // namespace Zelmor
