#pragma once

#include "framework/pooling/PooledTemplateBehaviour.h"

namespace Zelmor {

class AudioSource;
class ParticleSystem;

/// A pooled effect that goes back to its pool by itself once it is over. It looks every four frames.
class SelfReturning : public PooledTemplateBehaviour {
public:
    void OnEnable() override { routine = StartRoutine(ReturnWhenOver()); }
    void OnDisable() override { routine.Stop(); }

protected:
    explicit SelfReturning(int framesBeforeFirstCheck) : framesBeforeFirstCheck(framesBeforeFirstCheck) {}

private:
    virtual bool IsOver() const = 0;
    Routine ReturnWhenOver();

    int framesBeforeFirstCheck;
    RoutineHandle routine;
};

class TXAudioSource : public SelfReturning {
public:
    TXAudioSource() : SelfReturning(4) {}

    Ref<AudioSource> audioSource;

private:
    bool IsOver() const override;
};

class TXParticleSystem : public SelfReturning {
public:
    TXParticleSystem() : SelfReturning(8) {}

    Ref<ParticleSystem> particleSystem;

private:
    bool IsOver() const override;
};

}  // namespace Zelmor
