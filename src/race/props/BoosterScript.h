#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

class PlayerBase;

/// Throws the racer forward and up, with a trail behind it.
void BoostWithTrail(PlayerBase& racer, float power, float duration);

/// A pad that throws the first racer over it forward and up.
class BoosterScript : public Component {
public:
    Ref<SceneObject> objectToHide;
    float BoostPower = 3;
    float BoostDuration = 2;  // seconds

    void StartStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool hasStarted = false;
};

}  // namespace Zelmor
