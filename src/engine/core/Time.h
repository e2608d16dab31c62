#pragma once

#include <cstdint>

#include "engine/core/Service.h"

namespace Zelmor {

/// The game's clock, in seconds. It moves by one fixed step per game frame, whatever the display does.
class Time : public Service<Time> {
public:
    /// This frame's length on the scaled clock, and on the real one.
    static float Delta() { return Get().delta; }
    static float UnscaledDelta() { return Get().unscaledDelta; }
    /// Since launch.
    static double Now() { return Get().now; }
    static double UnscaledNow() { return Get().unscaledNow; }
    static std::int64_t FrameCount() { return Get().frameCount; }

    /// The length of a game frame and of its physics step. A change counts from the next frame.
    static float FixedStep() { return Get().fixedStep; }
    static void SetFixedStep(float seconds) { Get().fixedStep = seconds; }
    /// The most game time that is caught up for one picture.
    static float MaximumFrameTime() { return Get().maximumFrameTime; }
    static void SetMaximumFrameTime(float seconds) { Get().maximumFrameTime = seconds; }
    /// A change counts from the next frame.
    static float Scale() { return Get().scale; }
    static void SetScale(float scale) { Get().scale = scale > 0 ? scale : 0; }

    void BeginFrame() {
        unscaledDelta = fixedStep;
        delta = fixedStep * scale;
        unscaledNow += unscaledDelta;
        now += delta;
        ++frameCount;
    }

private:
    float fixedStep = 1.0F / 60;
    float maximumFrameTime = 0.1F;
    float scale = 1;
    float delta = fixedStep;
    float unscaledDelta = fixedStep;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frameCount = 0;
};

}  // namespace Zelmor
