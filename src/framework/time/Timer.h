#pragma once

#include "engine/core/Event.h"

namespace Zelmor {

class Timer;
using TimeEvent = Event<Timer&>;

/// A stopwatch on game time, which the `TimeManager` advances at each physics step. A component holds one as a
/// `Transient<Timer>`, or a `Transient<std::optional<Timer>>` to make it later; it leaves the manager when it dies.
class Timer : public Object {
public:
    TimeEvent Started;
    /// At every step, or once per `tickRate` seconds when that is not 0.
    TimeEvent Ticked;
    TimeEvent Paused;
    TimeEvent Resumed;
    /// Once per duration of a looping timer, at most once a step.
    TimeEvent Looped;
    /// The timer has been reset by then.
    TimeEvent Stopped;

    Timer() = default;
    explicit Timer(float duration, float tickRate = 0, bool loop = false)
        : duration(duration), tickRate(tickRate), loop(loop) {}
    Timer(const Timer&) = delete;

    /// From the beginning. A duration of 0 or less keeps the present one.
    void Start(float newDuration = 0);
    void Stop();
    /// Stops without raising `Stopped`.
    void ForceStop();
    /// The same, but the timer keeps its place with the manager.
    void Reset();
    void Unbind();
    void Dispose();

    bool IsRunning() const { return isRunning; }
    /// Pauses or resumes.
    void SetIsRunning(bool running);

    /// The real time of the last start, since launch.
    float StartTime() const { return startTime; }
    float Duration() const { return duration; }
    float Past() const { return past; }
    float Left() const { return duration - past; }
    /// In 0..1; a timer of no duration is over.
    float PastNormalized() const;
    float LeftNormalized() const { return 1 - PastNormalized(); }
    bool IsOver() const { return past >= duration; }

    /// For the manager.
    void Update(float delta);

private:
    float duration = 0;
    float tickRate = 0;
    bool loop = false;
    float startTime = 0;
    float past = 0;
    int tickCount = 0;
    int loopCount = 0;
    bool isRunning = false;
};

/// Raises `Looped` once per the duration that it is started with.
class LoopingTimer : public Timer {
public:
    LoopingTimer() : Timer(0, 0, true) {}
};

}  // namespace Zelmor
