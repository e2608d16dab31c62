#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

class PlayerBase;
class Rigidbody;

/// A piece of track that shakes when a racer touches it, then drops, and takes along a ladder that stands on it. Its
/// body is kinematic, or held by its constraints, until then.
class BridgeFallingPart : public Component {
public:
    Ref<Rigidbody> rigidbody;  // found on the object when not set

    void OnCreated() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Drop(const Ref<PlayerBase>& racer);
    bool BearsLadderOf(const PlayerBase& racer) const;

    bool active = true;
};

}  // namespace Zelmor
