#include "race/track/ForceOpponentJump.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "race/racers/Opponent.h"

namespace Zelmor {

void ForceOpponentJump::OnCreated() {
    if (!collider) collider = Owner().GetComponentInChildren<BoxCollider>();
    collider->SetEnabled(forceJump || Random::Int(0, 3) != 0);
}

void ForceOpponentJump::OnTriggerStay(Collider& other) {
    const auto opponent = PlayerBase::Of(other).As<Opponent>();
    if (!opponent) return;
    // A little longer, so that an opponent which stops at its very face stays inside.
    if (!std::exchange(collide, true)) collider->SetSize(collider->Size() * Vector3(1, 1, 1.1F));
    opponent->ForceMoveUp();
}

}  // namespace Zelmor
