#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

/// Keeps a list of tweens, which play by themselves, and lets go of one that has ended in each frame.
class TweenQueue {
public:
    explicit TweenQueue(Ref<Component> owner) : owner(std::move(owner)) {}
    ~TweenQueue() { StopLoop(); }
    TweenQueue(const TweenQueue&) = delete;
    TweenQueue& operator=(const TweenQueue&) = delete;

    void EnqueueAction(Tween tween);
    void DequeueAction(Tween tween) { std::erase(tweens, tween); }
    void StartLoop();
    void StopLoop() { loop.Stop(); }
    int Count() const { return static_cast<int>(tweens.size()); }

private:
    Routine Watch();

    Ref<Component> owner;
    RoutineHandle loop;
    std::vector<Tween> tweens;
};

}  // namespace Zelmor
