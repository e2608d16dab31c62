#pragma once

#include <vector>

#include "engine/core/Transient.h"
#include "framework/time/Timer.h"
#include "rewards/wheel/WheelOfFortune.h"

namespace Zelmor {

class Animator;
class ParticleSystem;
class RectTransform;
class WheelOfFortuneSlice;

/// Lays a module's candidates out as slices, and spins a cursor to the one that was drawn.
class WheelOfFortuneVisual : public RVModuleListener {
public:
    /// When false, the two lists give each slice's share of the circle and its angle.
    bool isSizeCommon = true;
    std::vector<float> perSlicePercentage;
    std::vector<int> perSliceSizeInDegree;
    Ref<WheelOfFortuneSlice> sliceTemplate;
    Ref<WheelOfFortuneVisualData> visual;
    Ref<WheelOfFortuneSequenceData> sequence;
    Ref<RectTransform> canvasGroupBackground;
    Ref<SceneObject> sliceRoot;
    /// Points to its right.
    Ref<SceneObject> cursorRoot;
    Ref<Animator> lampsAnimator;
    Ref<ParticleSystem> particlesReward;

    void StartStep() override;
    void OnDisable() override { timer->ForceStop(); }

    void Refresh();

protected:
    void OnStateChange(RVModuleState state) override;

private:
    void RefreshSlices();
    void RefreshVisual() const;
    void Play(int rewardId);
    void OnTick() { TurnCursor(timer->PastNormalized()); }
    void TurnCursor(float progress) const;
    void OnStopped() const;
    std::vector<Ref<WheelOfFortuneSlice>> ShownSlices() const;

    std::vector<Ref<WheelOfFortuneSlice>> slices;  // every one made, shown or not
    Transient<Timer> timer;
    float startingAngle = 0;  // both in degrees, clockwise
    float completeRotation = 0;
};

}  // namespace Zelmor
