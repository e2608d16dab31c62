/*
 * Stops a coin's motion whenever it is enabled or disabled, and destroys the coin with a haptic
 * when it is picked.
 */
#include "race/props/PhysicsCoin3D.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/feedback/HapticHelper.h"

namespace Zelmor {

void PhysicsCoin3D::OnEnable() {
    Halt();
    isCollected = false;
}

void PhysicsCoin3D::OnPicked() {
    if (isCollected) return;
    Halt();
    ForceOnPicked();
}

// Doesn't look at isCollected itself, but sets it, so that a later OnPicked does nothing.
void PhysicsCoin3D::ForceOnPicked() {
    isCollected = true;
    HapticHelper::MediumImpact();
    Destroy(Owner());
}

void PhysicsCoin3D::DOBounds() {
    bounds = boxCollider->Size();
}

void PhysicsCoin3D::Halt() const {
    if (!rigidbody) return;
    rigidbody->SetVelocity(kZero);
    rigidbody->SetAngularVelocity(kZero);
}

}  // namespace Zelmor
