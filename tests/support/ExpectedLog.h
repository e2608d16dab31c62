#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace Zelmor {

/// Any logged error fails its test, unless one of these is waiting for it. It fails the test itself if no line
/// containing its text is logged while it lives.
class ExpectedLog {
public:
    explicit ExpectedLog(std::string text) : text(std::move(text)) {}
    ~ExpectedLog() { EXPECT_GT(count, 0) << "Nothing was logged that contains: " << text; }

    int Count() const { return count; }

private:
    bool Take(std::string_view message) {
        const bool matches = message.find(text) != std::string_view::npos;
        if (matches) ++count;
        return matches;
    }

    std::string text;
    int count = 0;
    LogTap tap{[this](LogLevel, std::string_view message) { return Take(message); }};
};

}  // namespace Zelmor
