#pragma once

#include <string>

namespace Zelmor {

/// A balance or a price in three digits and a unit: "999", "1.99k", "12.3m". Further digits are cut, not rounded.
/// Anything below 1 is "0".
std::string ToShortString(double value);

/// The units that follow the named ones: "aa", "ab"...
std::string GetNewIndex(int index);

}  // namespace Zelmor
