/*
 * Hands out ladders from a small pool that `Prepare` fills and `Take` draws from. A ladder counts
 * as free whenever its `Stick` is not falling, even while it is being laid, so the last one taken
 * must begin its fall before the next `Take`, or the same objects may be handed out twice.
 */
#include "race/planks/LadderStore.h"

#include "race/planks/Stick.h"

namespace Zelmor {
namespace {

constexpr int kLaddersAtOnce = 2;  // one falling, one being laid

}  // namespace

void LadderStore::Prepare(const Ref<SceneObject>& home, int mostRungs) {
    parent = home;
    rungs = mostRungs;
    if (!debris) debris = SceneObject::Create("ladderDebris", parent);
    // A racer lays each plank of the level as a rung at most once.
    debris->ReserveChildren(rungs);
    ladders.reserve(kLaddersAtOnce);
    while (Count(ladders) < kLaddersAtOnce) ladders.push_back(Make());
}

Ladder LadderStore::Take(Vector3 foot, Quaternion facing, float tilt) {
    // `ClearAway` moves old rungs under this object, so it has to exist first.
    if (!debris) debris = SceneObject::Create("ladderDebris", parent);
    const auto free = std::ranges::find_if(ladders, [this](const Ladder& ladder) { return IsFree(ladder); });
    // The caller gets a copy that shares the scene objects with the pool. Tilt and flags changed
    // on the copy do not come back, so each ladder taken starts with the flags cleared.
    Ladder ladder = free == ladders.end() ? ladders.emplace_back(Make()) : *free;
    ClearAway(ladder);
    ladder.currentStickParent->SetPosition(foot);
    ladder.currentStickParent->SetRotation(facing);
    ladder.upVectorAngle = tilt;
    return ladder;
}

Ladder LadderStore::Make() const {
    Ladder ladder = Ladder::Create(parent, kZero, kNoRotation, 0, rungs);
    ladder.currentStickParent->AddComponent<Stick>()->ReserveRungs(rungs);
    return ladder;
}

bool LadderStore::IsFree(const Ladder& ladder) const {
    return ladder.currentStickParent && !ladder.currentStickParent->GetComponent<Stick>()->IsFalling();
}

void LadderStore::ClearAway(const Ladder& ladder) const {
    // Takes children off the end until only the climber's marker, the first child, is left.
    SceneObject& holder = *ladder.currentStickChild;
    while (holder.ChildCount() > 1) holder.Child(holder.ChildCount() - 1)->SetParent(debris);
    ladder.currentStickParent->SetLocalRotation(kNoRotation);
    holder.SetLocalRotation(kNoRotation);
    ladder.playerPosInLadder->SetLocalPosition(kZero);
}

}  // namespace Zelmor
