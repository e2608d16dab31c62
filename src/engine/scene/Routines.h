#pragma once

#include <list>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/scene/Routine.h"

namespace Zelmor {

/// Resumes routines, in the order in which they were started. The game starts them through `Component`.
class Routines : public Service<Routines> {
public:
    enum class Ends { WhenOwnerIsDeactivated, WhenOwnerIsDestroyed };

    RoutineHandle Start(const Object& owner, Ends ends, Routine routine);
    void StopAll(const Object& owner);
    void NoteDeactivation(const Object& owner);

    void ResumeDue();
    void ResumeAtEndOfFrame();
    int Count() const;

private:
    friend struct Wait;
    friend class RoutineHandle;

    struct Running {
        Routine routine;
        std::uint64_t id;
        Ref<Object> owner;
        Ends ends;
        std::coroutine_handle<> waiter;
        Wait::Kind waitKind = Wait::Kind::Frames;
        double dueAt = 0;  // a frame count or a time, as `waitKind` says
        std::int64_t waitingSince = 0;
        bool isStopped = false;

        bool IsOver() const { return isStopped || !owner; }
        bool IsDue() const;
    };

    void Suspend(std::coroutine_handle<> waiter, Wait wait);
    void Resume(Running& entry);
    /// Ends the routine, and keeps its entry for the next one.
    void Retire(std::list<Running>::iterator entry);
    template <class Test>
    void ResumeEach(Test isReady);
    Running* Find(std::uint64_t id);

    std::list<Running> running;
    std::list<Running> spare;
    Running* current = nullptr;
};

}  // namespace Zelmor
