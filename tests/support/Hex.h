#pragma once

#include <string>

namespace Zelmor {

/// The bytes that pairs of hexadecimal digits stand for; spaces are skipped.
inline std::string FromHex(std::string digits) {
    std::erase(digits, ' ');
    std::string bytes;
    for (std::size_t index = 0; index < digits.size(); index += 2) {
        bytes += static_cast<char>(std::stoi(digits.substr(index, 2), nullptr, 16));
    }
    return bytes;
}

}  // namespace Zelmor
