/*
 * Holds one tween's settings and its running progress. The handle writes the settings, Tweens
 * moves the progress along, and IsActive decides whether the state can still be found or played.
 */
#pragma once

#include <optional>

#include "engine/animation/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

/// One playing tween, behind its handle.
struct TweenState {
    std::uint64_t id = 0;
    Ref<Object> target;
    bool hasTarget = false;
    Tween::Begin begin;
    std::vector<std::uint64_t> parts;  // of a sequence
    bool isPart = false;

    float duration = 0;  // of one loop
    float delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Easing easing = Easing::OutQuad;
    std::optional<AnimationCurve> easeCurve;
    float timeScale = 1;
    bool isRelative = false;
    bool isUnscaled = false;
    bool isAfterFrame = false;

    Action onStart;
    Action onUpdate;
    Action onStepComplete;
    Action onComplete;
    Action onKill;

    Tween::Apply apply;
    double elapsed = 0;  // the delay included
    // Compared with the new count on each step, so several loops passed in one step call
    // onStepComplete once.
    std::int64_t loopsDone = 0;
    bool hasBegun = false;
    bool isOver = false;

    bool IsActive() const { return !isOver && (!hasTarget || target); }
    // An endless tween counts as one loop here.
    float TotalLength() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
};

}  // namespace Zelmor
