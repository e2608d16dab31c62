/*
 * Offers a line to the registered taps and prints it with its level's prefix if none takes it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace Zelmor {
namespace {

// Built on first use, so a tap with static lifetime can register during start-up and still find
// the list when it ends.
std::vector<const LogTap::Listener*>& Listeners() {
    static std::vector<const LogTap::Listener*> listeners;
    return listeners;
}

std::string_view Prefix(LogLevel level) {
    if (level == LogLevel::Error) return "error: ";
    return level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    const auto& listeners = Listeners();
    for (std::size_t index = listeners.size(); index-- > 0;) {  // the latest tap hears first
        if ((*listeners[index])(level, message)) return;
    }
    std::fputs(fmt::format("{}{}\n", Prefix(level), message).c_str(), stderr);
}

LogTap::LogTap(Listener listener) : listener(std::move(listener)) {
    Listeners().push_back(&this->listener);
}

LogTap::~LogTap() {
    // Matches by address, so taps may end in any order.
    std::erase(Listeners(), &listener);
}

}  // namespace Zelmor
