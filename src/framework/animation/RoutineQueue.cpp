/*
 * Drains a deque of routines on the owner, starting its loop on demand and ending it when empty.
 */
#include "framework/animation/RoutineQueue.h"

namespace Zelmor {

RoutineQueue::~RoutineQueue() {
    loop.Stop();
}

void RoutineQueue::EnqueueAction(Routine action) {
    actions.push_back(std::move(action));
    if (!isRunning) StartLoop();
}

void RoutineQueue::StartLoop() {
    loop.Stop();
    isRunning = true;
    loop = owner->StartRoutine(RunAll());
}

void RoutineQueue::StopLoop() {
    loop.Stop();
    isRunning = false;
}

Routine RoutineQueue::RunAll() {
    while (!actions.empty()) {
        // Taken out before it runs, so a loop stopped midway and started again goes on with the
        // next one.
        const Routine action = std::move(actions.front());
        actions.pop_front();
        co_await action;
    }
    StopLoop();
}

}  // namespace Zelmor
