#pragma once

#include "framework/components/TXBehaviour.h"

namespace Zelmor {

class BoxCollider;
class Rigidbody;

/// A loose coin that vanishes when it is picked. It pays nothing.
class PhysicsCoin3D : public TXBehaviour {
public:
    Ref<Rigidbody> rigidbody;
    Ref<BoxCollider> boxCollider;
    Vector3 bounds = kZero;

    void OnEnable() override;
    void OnDisable() override { Halt(); }

    /// Only the first call counts.
    void OnPicked();
    void ForceOnPicked();
    void DOCollisionEnterLogic(const SceneObject& /*other*/) { OnPicked(); }
    void DOBounds();

private:
    void Halt() const;

    bool isCollected = false;
};

}  // namespace Zelmor
