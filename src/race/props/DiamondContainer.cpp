/*
 * Sends its object off in a straight line on the first contact, then puts the gem back at its
 * resting place and switches the object off.
 */
#include "race/props/DiamondContainer.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/feedback/HapticHelper.h"

namespace Zelmor {

void DiamondContainer::OnEnable() {
    alreadyAnimated = false;
    t->SetLocalRotation(kNoRotation);
    t->SetLocalScale({1, 3, 1});
    t->SetPosition(parent->Position());
}

void DiamondContainer::DOOnContact(const Collider& hitter) {
    if (std::exchange(alreadyAnimated, true)) return;
    HapticHelper::Selection();
    col->SetEnabled(false);
    // Three units down the hitter's own up axis, so the flight starts out away from that point
    // even when the hitter is tilted.
    const Vector3 feet = hitter.Owner().Position() - hitter.Owner().Up() * 3.0F;
    // The offset is relative and adds up over the loops: two loops of 100 units make one flight of
    // 200.
    Tween::Move(Owner(), Normalized(t->Position() - feet) * 100.0F, 2)
        .Relative()
        .Ease(Easing::Linear)
        .Loops(2, Loop::Incremental)
        .OnComplete(Bind(this, &DiamondContainer::PutAway));
}

void DiamondContainer::PutAway() const {
    t->SetPosition(parent->Position());
    Owner().SetActive(false);
}

}  // namespace Zelmor
