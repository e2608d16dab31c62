#pragma once

#include "engine/core/Color.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class GradientEffect;
class ParticleSystem;

/// Removes its object once the particle system on it has died out.
class DestroyParticleWhenEnded : public Component {
public:
    void StartStep() override { StartRoutine(DestroyWhenEnded()); }

private:
    Routine DestroyWhenEnded() const;
};

/// Makes the particle system on its object known as that of the background.
class ParticleBackgroundLogic : public Component {
public:
    static inline Ref<ParticleBackgroundLogic> instance;
    static inline Ref<ParticleSystem> particle;
    /// As authored.
    static inline PerRun<float> playbackSpeed;

    void OnCreated() override;
};

/// The two colours of a gradient behind the interface.
class CanvasBackground : public Component {
public:
    Ref<GradientEffect> gradientEffect;

    void SetColor(Color top, Color bottom) const;
    /// 0 is the top; anything else the bottom.
    Color GetColor(int color) const;
};

}  // namespace Zelmor
