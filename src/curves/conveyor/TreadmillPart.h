#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class Rigidbody;
class Treadmill;

enum class Toucher { Nobody, Player, Opponent };

/// Remembers which kind of racer touched it first, once it has been given its treadmill.
class TreadmillTrigger : public Component {
public:
    void Init(const Ref<Treadmill>& owningTreadmill) { treadmill = owningTreadmill; }
    Toucher isPlayerOrOpponent() const { return firstToucher; }

    void OnTriggerEnter(Collider& other) override { NoteContact(other); }
    void OnCollisionEnter(const Collision& collision) override;

protected:
    virtual bool IsListening() const { return static_cast<bool>(treadmill); }

    Ref<Treadmill> treadmill;

private:
    void NoteContact(const Collider& other);

    Toucher firstToucher = Toucher::Nobody;
};

/// One slat of a treadmill. With a rigid body, it is moved so that contacts see the motion.
class TreadmillPart : public TreadmillTrigger {
public:
    Ref<Rigidbody> rigidbody;

    /// A jump, in the treadmill's space.
    void Place(Vector3 position);
    void Move(Vector3 position);
    void Turn(Quaternion rotation);

private:
    bool IsListening() const override;
};

}  // namespace Zelmor
