#pragma once

#include "engine/core/Bind.h"
#include "framework/pooling/PooledTemplateBehaviour.h"

namespace Zelmor {

/// Something pooled that is picked up by touching it.
class Pickable : public PooledTemplateBehaviour {
public:
    virtual void OnPicked() {}

    void OnTriggerEnter(Collider& /*other*/) override { OnPicked(); }
    void OnCollisionEnter(const Collision& /*collision*/) override { OnPicked(); }
};

class RewardTemplate : public Pickable {
public:
    virtual void OnCollect(int /*index*/, const Action& /*callback*/) {}
};

/// Marks an object as a diamond.
class Diamond : public Component {};

}  // namespace Zelmor
