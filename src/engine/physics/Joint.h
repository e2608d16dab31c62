#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class Rigidbody;

/// A ball joint with limits, between the body on its object and another. The two do not collide. The anchor, the axis
/// and the pose that the limits count from are read in the first step that finds both bodies.
class Joint final : public Component {
public:
    Ref<Rigidbody> connectedBody;  // without one, the joint does nothing
    Vector3 anchor = kZero;        // in the object's space
    Vector3 axis = kUp;            // along the limb, in the object's space
    float swingLimit = 45;         // degrees away from the axis
    float twistLimit = 20;         // degrees about it
    /// Each body is solved as if it were this many times lighter, which steadies a chain of unequal masses.
    float massScale = 1;
    float connectedMassScale = 1;

    void OnEnable() override;
};

}  // namespace Zelmor
