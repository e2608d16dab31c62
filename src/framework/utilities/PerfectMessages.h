#pragma once

#include <string>

namespace Zelmor {

class PerfectMessages {
public:
    /// The next of the words of praise, translated.
    static std::string GetPerfectMessage();
};

}  // namespace Zelmor
