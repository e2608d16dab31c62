#pragma once

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

/// Lets the game and its tweens run at normal speed, whatever paused or slowed them.
inline void ResetTimeScales() {
    Time::SetScale(1);
    Tween::SetGlobalTimeScale(1);
}

}  // namespace Zelmor
