/*
 * Stamps messages with the time and tag and passes them to the engine's log; warnings and errors
 * are written even while `DEBUG` is off.
 */
#include "framework/services/TXLog.h"

#include "engine/core/Log.h"
#include "engine/device/Calendar.h"

namespace Zelmor {

void TXLog::Log(std::string_view tag, std::string_view message) {
    // Plain `Log` would name this method here, hence the `Zelmor::`.
    if (*DEBUG) Zelmor::Log::Write(LogLevel::Info, Format(tag, message));
}

void TXLog::LogW(std::string_view tag, std::string_view message) {
    Zelmor::Log::Write(LogLevel::Warning, Format(tag, message));
}

void TXLog::LogE(std::string_view tag, std::string_view message) {
    Zelmor::Log::Write(LogLevel::Error, Format(tag, message));
}

std::string TXLog::Format(std::string_view tag, std::string_view message) {
    return fmt::format("{} - TXQUENNET/{}: {}", Calendar::Now().ToString(), tag, message);
}

}  // namespace Zelmor
