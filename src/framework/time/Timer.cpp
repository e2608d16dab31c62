/*
 * Runs a stopwatch that is fed from outside: `Start` lists the timer with the `TimeManager`, whose
 * steps call `Update`, and stopping takes it off the list. A pause merely clears `isRunning`, so
 * the timer stays listed and keeps its past time.
 */
#include "framework/time/Timer.h"

#include "engine/core/Time.h"
#include "framework/time/TimeManager.h"

namespace Zelmor {

void Timer::Start(float newDuration) {
    const Ref<TimeManager> manager = TimeManager::Instance();
    if (!manager) {
        Log::Error("A timer cannot start: no scene holds a TimeManager");
        return;
    }
    Reset();
    if (newDuration > 0) duration = newDuration;
    startTime = static_cast<float>(Time::UnscaledNow());
    isRunning = true;
    manager->AddTimer(*this);
    Started.Invoke(*this);
}

void Timer::Stop() {
    ForceStop();
    Stopped.Invoke(*this);
}

void Timer::ForceStop() {
    Reset();
    if (const Ref<TimeManager> manager = TimeManager::Instance()) manager->RemoveTimer(*this);
}

void Timer::Reset() {
    startTime = 0;
    past = 0;
    tickCount = 0;
    loopCount = 0;
    isRunning = false;
}

void Timer::Unbind() {
    for (TimeEvent* event : {&Started, &Ticked, &Paused, &Resumed, &Looped, &Stopped}) event->Clear();
}

void Timer::Dispose() {
    ForceStop();
    Unbind();
}

void Timer::SetIsRunning(bool running) {
    if (std::exchange(isRunning, running) != running) (running ? Resumed : Paused).Invoke(*this);
}

float Timer::PastNormalized() const {
    return duration > 0 ? Clamp01(past / duration) : 1;
}

void Timer::Update(float delta) {
    if (!isRunning) return;
    past += delta;
    // With a `tickRate` of 0.5 and 1.1 seconds past, the quotient is 2, so a tick is due if one
    // was counted. A step raises one tick at most; a backlog is spread over the next steps.
    if (tickRate == 0 || ToInt(past / tickRate) > tickCount) {
        ++tickCount;
        Ticked.Invoke(*this);
    }

    // Asked again because a `Ticked` handler may have paused or stopped the timer.
    if (!isRunning || !IsOver()) return;
    if (!loop) {
        Stop();
    } else if (duration > 0 && ToInt(past / duration) > loopCount) {
        // `past` runs on across loops, so the time beyond a full duration counts towards the next
        // one.
        ++loopCount;
        Looped.Invoke(*this);
    }
}

}  // namespace Zelmor
