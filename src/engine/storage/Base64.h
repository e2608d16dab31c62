#pragma once

#include <optional>
#include <string>
#include <string_view>

/// RFC 4648 with the standard alphabet and padding. Bytes travel in strings.
namespace Zelmor::Base64 {

std::string Encode(std::string_view bytes);
/// Nothing when the text is not Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Zelmor::Base64
