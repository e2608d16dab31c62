#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace Zelmor {

enum class LogLevel { Info, Warning, Error };

/// Lines go to standard error, unless a `LogTap` takes them.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);
};

/// Hears the log while it lives, newest tap first. A tap that answers true has taken the line: it goes no further.
class LogTap {
public:
    using Listener = std::function<bool(LogLevel level, std::string_view message)>;

    explicit LogTap(Listener listener);
    ~LogTap();
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;

private:
    Listener listener;
};

}  // namespace Zelmor
