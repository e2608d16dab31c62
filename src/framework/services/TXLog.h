#pragma once

#include <string>
#include <string_view>

#include "engine/core/PerRun.h"

namespace Zelmor {

enum class TXLogLevel { ERROR, WARNING, DEBUG };

/// Log lines with the date, the time and the writer's tag.
class TXLog {
public:
    static inline PerRun<bool> DEBUG;

    /// Only while `DEBUG` is on.
    static void Log(std::string_view tag, std::string_view message);
    static void LogW(std::string_view tag, std::string_view message);
    static void LogE(std::string_view tag, std::string_view message);
    static std::string Format(std::string_view tag, std::string_view message);
    /// The level is kept, and filters nothing.
    static void SetLogLevel(TXLogLevel level) { *_logLevel = level; }

private:
    static inline PerRun<TXLogLevel> _logLevel;
};

}  // namespace Zelmor
