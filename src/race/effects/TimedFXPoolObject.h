#pragma once

#include "engine/tween/Tween.h"
#include "framework/pooling/PooledTemplateBehaviour.h"

namespace Zelmor {

/// A pooled effect that goes back after a set time on the real clock.
class TimedFXPoolObject : public PooledTemplateBehaviour {
public:
    /// With a negative duration it stays out.
    Ref<TimedFXPoolObject> Init(const Ref<SceneObject>& parent, Vector3 position, float duration);
    void OnDisable() override { killTween.Kill(); }

private:
    Tween killTween;
};

/// A coin that jumps up spinning, and pops.
class CoinCollectedPoolObject : public TimedFXPoolObject {
public:
    void OnEnable() override;
    void FrameStep() override;

private:
    Tween onCollectFX;
};

}  // namespace Zelmor
