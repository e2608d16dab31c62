/*
 * Runs coroutines across frames on behalf of owner objects. Start puts a routine at the end of the
 * running list and resumes it at once; when it awaits a Wait, Suspend notes in the current entry
 * which coroutine to resume and when. ResumeDue and ResumeAtEndOfFrame then go over the list.
 * Stopping only sets a flag and the frame is destroyed after a pass, so a routine can stop itself
 * while it runs.
 */
#include "engine/scene/Routines.h"

#include <algorithm>

#include "engine/core/SpareBlocks.h"
#include "engine/core/Time.h"

namespace Zelmor {
namespace {

/// Steps summed as floats fall a hair short of round times; without this a wait would take a frame too long.
constexpr double kTimeTolerance = 1e-5;

// Starts at 1, as 0 is the id of an empty handle.
std::uint64_t nextId = 1;
constinit SpareBlocks routineFrames;

double ClockOf(Wait::Kind kind) {
    if (kind == Wait::Kind::Seconds) return Time::Now();
    if (kind == Wait::Kind::RealSeconds) return Time::UnscaledNow();
    return static_cast<double>(Time::FrameCount());
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return routineFrames.Take(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    routineFrames.GiveBack(frame, size);
}

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    Routines::Get().Suspend(waiter, *this);
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

bool RoutineHandle::IsRunning() const {
    return Routines::Exists() && Routines::Get().Find(id) != nullptr;
}

void RoutineHandle::Stop() const {
    if (IsRunning()) Routines::Get().Find(id)->isStopped = true;
}

bool Routines::Running::IsDue() const {
    // Frames(3) awaited in frame 100 is due in frame 103. Seconds(0.5) awaited at 2.0 is due at
    // 2.5, and the tolerance lets a clock of 2.499995 pass. The waitingSince test holds even
    // Seconds(0) back to the next frame.
    return waitKind != Wait::Kind::EndOfFrame && Time::FrameCount() > waitingSince &&
           ClockOf(waitKind) + kTimeTolerance >= dueAt;
}

RoutineHandle Routines::Start(const Object& owner, Ends ends, Routine routine) {
    // Read before the move below empties routine.frame.
    const std::coroutine_handle<> start = routine.frame;
    if (spare.empty()) spare.emplace_back();
    running.splice(running.end(), spare, spare.begin());
    Running& entry = running.back() = Running{std::move(routine), nextId++, owner, ends, start};
    Resume(entry);
    return RoutineHandle(entry.id);
}

void Routines::StopAll(const Object& owner) {
    for (Running& entry : running) {
        if (entry.owner.Id() == owner.Id()) entry.isStopped = true;
    }
}

void Routines::NoteDeactivation(const Object& owner) {
    for (Running& entry : running) {
        if (entry.owner.Id() == owner.Id() && entry.ends == Ends::WhenOwnerIsDeactivated) entry.isStopped = true;
    }
}

template <class Test>
void Routines::ResumeEach(Test isReady) {
    auto entry = running.begin();
    // The count is fixed beforehand: routines started during the pass join the end and have
    // already run to their first wait.
    for (auto left = running.size(); left > 0; --left, ++entry) {
        if (!entry->IsOver() && isReady(*entry)) Resume(*entry);
    }
    for (entry = running.begin(); entry != running.end();) {
        // Taken before Retire, which moves the entry into the spare list.
        const auto next = std::next(entry);
        if (entry->IsOver()) Retire(entry);
        entry = next;
    }
}

void Routines::ResumeDue() {
    ResumeEach([](const Running& entry) { return entry.IsDue(); });
}

void Routines::ResumeAtEndOfFrame() {
    ResumeEach([](const Running& entry) { return entry.waitKind == Wait::Kind::EndOfFrame; });
}

int Routines::Count() const {
    return static_cast<int>(std::ranges::count(running, false, &Running::IsOver));
}

void Routines::Retire(std::list<Running>::iterator entry) {
    entry->routine = Routine();  // which ends the old frame with the temporary
    spare.splice(spare.end(), running, entry);
}

void Routines::Suspend(std::coroutine_handle<> waiter, Wait wait) {
    // This may be a routine that the entry's own one awaits; it is resumed directly, and its end
    // leads back to its caller. Outside Resume `current` is null, so a Wait can be awaited only
    // within a started routine.
    current->waiter = waiter;
    current->waitKind = wait.kind;
    current->dueAt = ClockOf(wait.kind) + wait.amount;
    current->waitingSince = Time::FrameCount();
}

void Routines::Resume(Running& entry) {
    // Taken now, because the routine may destroy its owner, and entry.owner would then read as
    // empty.
    const Object& owner = *entry.owner;
    // A routine may start another one; restoring the outer entry afterwards makes its next wait
    // land in its own entry.
    Running* const outer = std::exchange(current, &entry);
    entry.waiter.resume();
    current = outer;
    if (!entry.routine.frame.done()) return;
    entry.isStopped = true;
    // Rethrows what the routine threw, now that the entry is marked as over.
    Guarded(typeid(owner), [&] { entry.routine.await_resume(); });
}

Routines::Running* Routines::Find(std::uint64_t id) {
    const auto entry = std::ranges::find(running, id, &Running::id);
    return entry == running.end() || entry->IsOver() ? nullptr : &*entry;
}

}  // namespace Zelmor
