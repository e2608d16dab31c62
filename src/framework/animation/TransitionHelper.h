#pragma once

#include "engine/core/Bind.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"

namespace Zelmor {

class TransitionHelper {
public:
    /// Reports a progress from 0 to exactly 1, once a frame on the scaled clock.
    static Routine Transition(float totalTime, std::function<void(float)> onProgress, Action onComplete = {}) {
        const double start = Time::Now();
        while (totalTime > 0 && Time::Now() <= start + totalTime) {
            onProgress(static_cast<float>(Time::Now() - start) / totalTime);
            co_await EndOfFrame();
        }
        onProgress(1);
        if (onComplete) onComplete();
    }
};

}  // namespace Zelmor
