#pragma once

#include <string_view>

#include "engine/storage/StoredDate.h"

namespace Zelmor {

/// When a module was last opened from its menu button, kept in the stored settings. A date that cannot be read counts
/// as never.
class OpeningCooldown {
public:
    constexpr explicit OpeningCooldown(std::string_view key) : key(key) {}

    bool HasPassed(float hours) const {
        const std::optional<DateTime> opened = StoredDate::GetBinary(key);
        return !opened || (Calendar::Now() - *opened).TotalHours() >= hours;
    }
    void Restart() const { StoredDate::SetBinary(key, Calendar::Now()); }

private:
    std::string_view key;
};

}  // namespace Zelmor
