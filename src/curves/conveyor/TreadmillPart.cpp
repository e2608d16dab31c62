/*
 * Notes the first racer to touch a part, and turns positions and rotations in the treadmill's
 * space into the world's before applying them to the rigid body, or to the object when there is
 * none.
 */
#include "curves/conveyor/TreadmillPart.h"

#include "curves/conveyor/Treadmill.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "race/racers/PlayerBase.h"

namespace Zelmor {

void TreadmillTrigger::OnCollisionEnter(const Collision& collision) {
    NoteContact(collision.collider);
}

void TreadmillTrigger::NoteContact(const Collider& other) {
    // The first racer's kind stays for good. A contact with anything else leaves Nobody, so a
    // racer after it still counts.
    if (firstToucher != Toucher::Nobody || !IsListening()) return;
    if (const auto racer = other.Owner().GetComponentInParent<PlayerBase>()) {
        firstToucher = racer->GetIsPlayer() ? Toucher::Player : Toucher::Opponent;
    }
}

bool TreadmillPart::IsListening() const {
    return treadmill && treadmill->doAnimation && treadmill->velocityRatio != 0;
}

void TreadmillPart::Place(Vector3 position) {
    const Vector3 world = treadmill->Owner().TransformPoint(position);
    rigidbody ? rigidbody->Teleport(world) : Owner().SetPosition(world);
}

void TreadmillPart::Move(Vector3 position) {
    const Vector3 world = treadmill->Owner().TransformPoint(position);
    rigidbody ? rigidbody->MovePosition(world) : Owner().SetPosition(world);
}

void TreadmillPart::Turn(Quaternion rotation) {
    const Quaternion world = treadmill->Owner().Rotation() * rotation;
    rigidbody ? rigidbody->MoveRotation(world) : Owner().SetRotation(world);
}

}  // namespace Zelmor
