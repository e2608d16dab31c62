#pragma once

#include <memory_resource>
#include <unordered_set>
#include <vector>

#include "engine/physics/simulation/ContactEvents.h"
#include "engine/physics/simulation/Solver.h"

namespace Zelmor {

class ColliderIndex;
class Dynamics;

/// The pairs of colliders that are near each other, and which of them touch.
class Contacts {
public:
    Contacts(Solver& solver, ContactEvents& events) : solver(solver), events(events) {}
    ~Contacts();
    Contacts(const Contacts&) = delete;
    Contacts& operator=(const Contacts&) = delete;

    void FindNewPairs(const ColliderIndex& index);
    /// Drops the pairs that are over, and wakes the bodies whose neighbours move or go.
    void Review(Dynamics& dynamics);
    /// Hands the solver its contacts and queues the events.
    void Update();
    /// Room for so many pairs.
    void Reserve(int count);

private:
    struct Pair {
        Proxy* older;
        Proxy* younger;
        bool isTouching = false;
        bool reportsStay = false;
        Solver::Memory memory;

        bool HasChanged() const { return older->hasChanged || younger->hasChanged; }
        bool HasTrigger() const { return older->isTrigger || younger->isTrigger; }
        bool IsNear() const;
        std::uint64_t Key() const;
    };

    static void WakeDisturbed(const Pair& pair, Dynamics& dynamics);
    bool EndIfOver(Pair& pair);
    bool Touches(Pair& pair);
    void SetTouching(Pair& pair, bool isTouching);

    Solver& solver;
    ContactEvents& events;
    std::vector<Pair> pairs;
    std::pmr::unsynchronized_pool_resource keyMemory;
    std::pmr::unordered_set<std::uint64_t> keys{&keyMemory};
};

}  // namespace Zelmor
