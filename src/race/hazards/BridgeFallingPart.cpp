/*
 * The first racer to touch the piece uses up `active` and starts a half-second shake, and the end
 * of that shake calls `Drop`. `Drop` breaks the racer's ladder if it stands on this piece, and
 * then frees the body to fall.
 */
#include "race/hazards/BridgeFallingPart.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/feedback/HapticHelper.h"
#include "race/racers/PlayerBase.h"

namespace Zelmor {
namespace {

constexpr float kShakeTime = 0.5F;
constexpr float kLadderReach = 1;

}  // namespace

void BridgeFallingPart::OnCreated() {
    if (!rigidbody) rigidbody = Owner().GetComponent<Rigidbody>();
}

void BridgeFallingPart::OnCollisionEnter(const Collision& collision) {
    const Ref<PlayerBase> racer = active ? PlayerBase::Of(collision.collider) : nullptr;
    if (!racer) return;
    active = false;
    if (racer->GetIsPlayer()) HapticHelper::LightImpact();
    Tween::ShakePosition(Owner(), kUp * 0.1F, kShakeTime).OnComplete(Bind(this, &BridgeFallingPart::Drop, racer));
}

void BridgeFallingPart::Drop(const Ref<PlayerBase>& racer) {
    if (racer && BearsLadderOf(*racer)) {
        racer->StopMoveUp(false);
        racer->BreakCurrentStick();
    }
    rigidbody->SetConstraints(Freeze::None);
    rigidbody->SetKinematic(false);
}

bool BridgeFallingPart::BearsLadderOf(const PlayerBase& racer) const {
    // Read at the drop rather than at the contact, because the racer may have moved on during the
    // shake.
    if (racer.playerState != PLAYER_STATE::MOVE_UP && racer.playerState != PLAYER_STATE::FALL) return false;
    const Ref<SceneObject> ladder = racer.CurrentLadder().currentStickParent;
    // `BackPack::PutPlank` moves laid rungs to this layer, so the sphere has to look for them
    // there.
    return std::ranges::any_of(Physics::OverlapSphere(Owner().Position(), kLadderReach, {Layers::IgnoreRaycast}),
                               [&](const Ref<Collider>& rung) { return ladder == &rung->Owner().Root(); });
}

}  // namespace Zelmor
