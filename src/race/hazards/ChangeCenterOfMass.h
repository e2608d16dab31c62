#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class Rigidbody;

/// Weights a prop so that it topples the way it should.
class ChangeCenterOfMass : public Component {
public:
    Vector3 newCenterOfMass = kZero;
    Ref<Rigidbody> rigidbody;

    void OnCreated() override { Init(rigidbody); }
    /// An empty handle is ignored.
    void Init(const Ref<Rigidbody>& body);
};

}  // namespace Zelmor
