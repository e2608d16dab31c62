#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

class BodyIK;
class PlayerBase;

/// Where a racer's hands, eyes and load are when it carries its planks in front.
class IKHands : public Component {
public:
    Ref<SceneObject> leftHand;
    Ref<SceneObject> rightHand;
    Ref<SceneObject> head;
    Ref<SceneObject> backpackPosition;
};

/// Poses a racer that carries its planks in its hands. It does nothing until it has been set up on a figure with a rig.
class RacerHands {
public:
    /// Also moves the racer's load from its back into its hands.
    void SetUp(PlayerBase& racer);
    void SetCarrying(bool isCarrying);
    void SetLookingUp(bool isLookingUp);

private:
    Ref<BodyIK> bodyIK;
    bool handInFront = false;
    Tween handTween;
    Tween headTween;
};

}  // namespace Zelmor
