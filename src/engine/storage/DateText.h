#pragma once

#include "engine/device/TimeZone.h"

/// The two texts in which dates are saved. A parser gives nothing for a text that is no date.
namespace Zelmor::DateText {

/// The 64-bit binary form, in decimal.
std::string FormatBinary(DateTime date, const TimeZone& zone);
std::optional<DateTime> ParseBinary(std::string_view text, const TimeZone& zone);

/// The OLE Automation number. It is written with a decimal point and read with a point or a comma, so that it
/// survives a change of the device's language.
std::string FormatOle(DateTime date);
std::optional<DateTime> ParseOle(std::string_view text);

}  // namespace Zelmor::DateText
