#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zelmor {

/// Aims a figure's hands and head at targets, on top of whatever its animator did in the frame. Every weight is in
/// 0..1, and nothing carries over from one frame to the next.
class BodyIK final : public Component {
public:
    struct Arm {
        Ref<SceneObject> shoulder;
        Ref<SceneObject> elbow;
        Ref<SceneObject> hand;
        Ref<SceneObject> target;
        Vector3 elbowDirection{0, -1, 0};  // where the elbow points, in the space of the rig's object
        float positionWeight = 0;
        float rotationWeight = 0;
    };
    struct Gaze {
        Ref<SceneObject> head;  // it looks along its z
        Ref<SceneObject> target;
        float weight = 0;
    };

    Arm leftHand;
    Arm rightHand;
    Gaze lookAt;

    void AfterFrameStep() override;

private:
    struct Override {
        Ref<SceneObject> joint;
        Quaternion before;
        Quaternion after;
    };

    void UndoOverrides();
    void Reach(const Arm& arm);
    void Turn(SceneObject& joint, Quaternion rotation, float weight);

    std::vector<Override> overrides;
};

}  // namespace Zelmor
