/*
 * Polls a list of tweens once a frame until it is empty; the next enqueue starts the polling
 * again.
 */
#include "framework/animation/TweenQueue.h"

#include <algorithm>

namespace Zelmor {

void TweenQueue::EnqueueAction(Tween tween) {
    tweens.push_back(tween);
    if (!loop.IsRunning()) StartLoop();
}

void TweenQueue::StartLoop() {
    StopLoop();
    loop = owner->StartRoutine(Watch());
}

Routine TweenQueue::Watch() {
    while (!tweens.empty()) {
        // Looks past tweens that still play, so a long one at the front holds up none behind it.
        const auto ended = std::ranges::find_if_not(tweens, &Tween::IsActive);
        if (ended != tweens.end()) tweens.erase(ended);
        co_await NextFrame();
    }
}

}  // namespace Zelmor
