#pragma once

#include "framework/events/TXGameEvent.h"

namespace Zelmor {

/// A spinning coin on the track. It has no value of its own: whoever listens to its channel counts it.
class NewCoin3D : public Component {
public:
    Ref<SceneObject> coinTransform;
    Ref<SceneObject> particlesGO;  // optional; switched off with each enabling
    Ref<TXGameEvent> onCollectCoinEvent;
    bool hideCoinOnABTestLessCoins = false;

    void OnEnable() override;
    void StartStep() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void StartRotation() const;
};

}  // namespace Zelmor
