#pragma once

namespace Zelmor {

/// Players' saves hold these numbers.
enum class TemporaryEventType { GOLD_BONUS, SPEED_BONUS, FREE_SKIN, NONE };

}  // namespace Zelmor
