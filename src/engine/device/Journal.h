#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/device/EventProperties.h"

namespace Zelmor {

enum class JournalKind { Analytics, Progression, Ad, Haptic, Sound, Url, Log };

/// "analytics".
std::string_view NameOf(JournalKind kind);

struct JournalEntry {
    JournalKind kind;
    std::string name;
    EventProperties properties;
    std::string type;  // an analytics event's, if it has one
};

/// Tells one listener, in order, of everything that leaves the game. With no listener it costs nothing.
class Journal : public Service<Journal> {
public:
    using Listener = std::function<void(const JournalEntry& entry)>;

    explicit Journal(Listener listener) : listener(std::move(listener)) {}

    static void Record(JournalKind kind, std::string_view name, const EventProperties& properties = {});
    static void Record(const JournalEntry& entry);

private:
    Listener listener;
};

}  // namespace Zelmor
