/*
 * Keeps the list of collider pairs whose rooms overlap and follows when each begins and ends to
 * touch. `FindNewPairs` adds pairs around proxies with a new room, `Review` drops those that are
 * over, and `Update` tests the rest and queues events. All three rely on the change marks, so
 * `ColliderIndex::ForgetChanges` must come after them. `keys` mirrors `pairs` and keeps a pair
 * from being listed twice.
 */
#include "engine/physics/simulation/Contacts.h"

#include "engine/physics/simulation/ColliderIndex.h"
#include "engine/physics/simulation/Dynamics.h"

namespace Zelmor {
namespace {

constexpr float kNear = 0.02F;

bool IsDriven(const Proxy& proxy) {
    return proxy.motion && proxy.motion->IsDriven();
}

bool AreJoined(const Motion* a, const Motion* b) {
    // Asks both ways, because a joint sets `joinedTo` only on its own body.
    return a && b && (a->joinedTo == b->body || b->joinedTo == a->body);
}

}  // namespace

bool Contacts::Pair::IsNear() const {
    return Overlap(older->solid.WorldBounds(), younger->solid.WorldBounds(), kNear);
}

std::uint64_t Contacts::Pair::Key() const {
    // Serials 3 and 5 give 3 * 2^32 + 5 = 12884901893. Keys stay distinct as long as serials fit
    // in 32 bits.
    return older->serial << 32U | (younger->serial & 0xFFFFFFFFU);
}

void Contacts::Reserve(int count) {
    if (count <= static_cast<int>(pairs.capacity())) return;  // a smaller reserve would shrink the keys' table
    pairs.reserve(count);
    keys.reserve(count);
    // A set of so many keys that is dropped at once leaves its nodes in the pool, for the pairs to come.
    std::pmr::unordered_set<std::uint64_t> warming(&keyMemory);
    warming.reserve(count);
    for (std::uint64_t key = 0; key < static_cast<std::uint64_t>(count); ++key) warming.insert(key);
}

Contacts::~Contacts() {
    // The solver has to outlive this object.
    for (Pair& pair : pairs) solver.Forget(pair.memory);
}

void Contacts::FindNewPairs(const ColliderIndex& index) {
    for (Proxy* proxy : index.Changed()) {
        // A proxy that stayed within its room can have no new neighbour unless the neighbour's
        // room changed, and then the pair is found from that side.
        if (!proxy->hasNewRoom || !proxy->IsPresent()) continue;
        index.Search(
            Physics::LayersMetBy(proxy->layer), [proxy](const Bounds& room) { return Overlap(room, proxy->room); },
            [&](Proxy& other) {
                if (other.motion == proxy->motion) return;  // parts of one body, or both static
                const Pair pair = proxy->serial < other.serial ? Pair{proxy, &other} : Pair{&other, proxy};
                // Two proxies that both have new rooms find each other twice; the second insertion
                // fails.
                if (keys.insert(pair.Key()).second) pairs.push_back(pair);
            });
    }
}

void Contacts::Review(Dynamics& dynamics) {
    for (std::size_t index = 0; index < pairs.size();) {
        Pair& pair = pairs[index];
        if (pair.HasChanged()) {
            // Goes before `EndIfOver`, which may clear `isTouching`: a sleeper must still learn
            // that what it rested on has gone.
            WakeDisturbed(pair, dynamics);
            if (EndIfOver(pair)) {
                // The last pair fills the gap, and `index` stays put so that this one is looked at
                // too.
                pair = pairs.back();
                pairs.pop_back();
                continue;
            }
        }
        ++index;
    }
}

void Contacts::WakeDisturbed(const Pair& pair, Dynamics& dynamics) {
    for (const auto& [sleeper, other] : {std::pair(pair.older, pair.younger), std::pair(pair.younger, pair.older)}) {
        if (!other->hasChanged || !sleeper->isEnabled || !sleeper->motion || !sleeper->motion->IsAsleep()) continue;
        // A neighbour that is coming to rest itself does not disturb, or a pile would keep itself
        // awake.
        if (other->isEnabled && other->motion && other->motion->IsSettling()) continue;
        if (pair.isTouching || (!pair.HasTrigger() && pair.IsNear())) dynamics.Wake(*sleeper->motion);
    }
}

// Only a pair that could still meet but has drifted apart reports the end of its touch. If a
// collider is gone, both now share a body or their layers no longer meet, the pair is dropped
// without an event.
bool Contacts::EndIfOver(Pair& pair) {
    const Proxy& a = *pair.older;
    const Proxy& b = *pair.younger;
    if (a.IsPresent() && b.IsPresent() && a.motion != b.motion && Physics::LayersMetBy(a.layer).Contains(b.layer)) {
        if (Overlap(a.room, b.room)) return false;
        SetTouching(pair, false);
    }
    solver.Forget(pair.memory);
    keys.erase(pair.Key());
    return true;
}

void Contacts::Update() {
    for (Pair& pair : pairs) {
        if (pair.HasChanged() || IsDriven(*pair.older) || IsDriven(*pair.younger)) {
            SetTouching(pair, Touches(pair));
        } else if (pair.memory.algorithm) {
            // Neither side moves, so the touch stands as it was and only the solver's data is
            // released.
            solver.Forget(pair.memory);
        }
        // `reportsStay` dates from the start of the touch, and the colliders may have ceased to be
        // triggers since.
        if (pair.reportsStay && pair.HasTrigger())
            events.Queue(ContactEvents::Kind::TriggerStay, *pair.older, *pair.younger);
    }
}

// Pairs with a driven body and no trigger are measured by the solver, which thereby gets its
// contact points. Others need only a yes or no from the shapes, so their solver memory is let go.
bool Contacts::Touches(Pair& pair) {
    Proxy& a = *pair.older;
    Proxy& b = *pair.younger;
    const bool canTouch = pair.IsNear() && !AreJoined(a.motion, b.motion);
    if (canTouch && !pair.HasTrigger() && (IsDriven(a) || IsDriven(b))) {
        // Resting bodies tremble: their contact lasts for as long as the solver keeps a point of it.
        return solver.Collide(a, b, pair.memory) < (pair.isTouching ? kInfinity : kTouchDistance);
    }
    solver.Forget(pair.memory);
    return canTouch && a.solid.Touches(b.solid);
}

void Contacts::SetTouching(Pair& pair, bool isTouching) {
    using enum ContactEvents::Kind;
    // Events mark changes only; a repeated state ends here.
    if (std::exchange(pair.isTouching, isTouching) == isTouching) return;
    // The components are asked once, as the touch begins, and `Update` uses the answer until it
    // ends.
    pair.reportsStay = isTouching && (ContactEvents::WantsStay(*pair.older) || ContactEvents::WantsStay(*pair.younger));
    if (pair.HasTrigger()) {
        events.Queue(isTouching ? TriggerEnter : TriggerExit, *pair.older, *pair.younger);
    } else if (isTouching) {
        events.Queue(CollisionEnter, *pair.older, *pair.younger);
    }
}

}  // namespace Zelmor
