#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace Zelmor {

/// Runs routines on `owner`, strictly one after another.
class RoutineQueue {
public:
    explicit RoutineQueue(Ref<Component> owner) : owner(std::move(owner)) {}
    ~RoutineQueue();
    RoutineQueue(const RoutineQueue&) = delete;
    RoutineQueue& operator=(const RoutineQueue&) = delete;

    void EnqueueAction(Routine action);
    void StartLoop();
    /// Those that are waiting stay queued.
    void StopLoop();
    /// Not counting the one that runs.
    int Count() const { return static_cast<int>(actions.size()); }

private:
    Routine RunAll();

    Ref<Component> owner;
    RoutineHandle loop;
    bool isRunning = false;
    std::deque<Routine> actions;
};

}  // namespace Zelmor
