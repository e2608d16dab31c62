#pragma once

#include "engine/storage/StoredDate.h"

namespace Zelmor {

/// The one saved date: when the game was last opened.
class DateTimeExtension {
public:
    /// Stores the present time.
    static void SaveDate() { StoredDate::SetBinary(kKey, Calendar::Now()); }
    /// The earliest date when none can be read.
    static DateTime GetSavedDate() { return StoredDate::GetBinary(kKey).value_or(DateTime()); }
    static void ResetSavedDate() { StoredSettings::DeleteKey(kKey); }
    /// Saturates.
    static TimeSpan AddTimeSpan(TimeSpan a, TimeSpan b) { return a + b; }

private:
    static constexpr std::string_view kKey = "LAST_OPEN_TIME";
};

}  // namespace Zelmor
