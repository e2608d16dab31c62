#pragma once

#include "engine/device/Calendar.h"
#include "engine/storage/DateText.h"
#include "engine/storage/StoredSettings.h"

/// Local dates in the stored settings. A getter gives nothing when the key is absent or its text is no date.
namespace Zelmor::StoredDate {

inline std::optional<DateTime> GetBinary(std::string_view key) {
    return DateText::ParseBinary(StoredSettings::GetString(key), Calendar::Zone());
}

inline void SetBinary(std::string_view key, DateTime date) {
    StoredSettings::SetString(key, DateText::FormatBinary(date, Calendar::Zone()));
}

inline std::optional<DateTime> GetOle(std::string_view key) {
    return DateText::ParseOle(StoredSettings::GetString(key));
}

inline void SetOle(std::string_view key, DateTime date) {
    StoredSettings::SetString(key, DateText::FormatOle(date));
}

}  // namespace Zelmor::StoredDate
