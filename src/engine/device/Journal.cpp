/*
 * Hands entries to the listener within the recording call, and drops them when there is none.
 */
#include "engine/device/Journal.h"

#include <array>

namespace Zelmor {

std::string_view NameOf(JournalKind kind) {
    // Indexed by the enum's value, so the names must keep its order.
    constexpr std::array kNames{"analytics", "progression", "ad", "haptic", "sound", "url", "log"};
    return kNames.at(static_cast<std::size_t>(kind));
}

void Journal::Record(JournalKind kind, std::string_view name, const EventProperties& properties) {
    // Testing here as well avoids copying the name and properties into an entry that nobody
    // receives.
    if (Get().listener) Record({kind, std::string(name), properties});
}

void Journal::Record(const JournalEntry& entry) {
    if (Get().listener) Get().listener(entry);
}

}  // namespace Zelmor
