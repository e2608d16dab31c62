#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/animation/AnimationData.h"

namespace Zelmor {

class CanvasGroup;
class Image;

/// Plays an `AnimationData` on its object, on the scaled clock, from the pose that the object had at the first start.
class EasedAnimation : public Component {
public:
    bool animated = true;
    bool launchAtStart = true;
    Ref<AnimationData> animationData;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> image;  // faded only when there is no group

    void OnCreated() override;

    /// Each call starts one more playback.
    void StartAnimation();
    /// Leaves the object as it is.
    void StopAnimation();
    /// Changes the asset, and so everything that plays it.
    void Loop(bool loop);
    /// Takes the present pose as the resting one.
    void Initialized();

private:
    Routine Play();
    Routine RunPhase(float length, bool movesObject);
    void ApplyChannels();
    void SetAlpha(float alpha);

    Vector3 positionOrigin;
    Vector3 rotationOrigin;
    Vector3 scaleOrigin;
    bool isInitialized = false;
};

}  // namespace Zelmor
