#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class Animator;
class ButtonHandler;
class RectTransform;

/// Slides its object across a button, from just left of it to just right of it, over and over.
class LightSweep : public Component {
public:
    bool animated = true;
    float timeOfTravel = 1;  // seconds
    Ref<RectTransform> mainRectTransform;

    void StartStep() override;
    void FrameStep() override;

    /// Also puts it back on the left.
    virtual void Animated(bool isAnimated);

protected:
    float currentTime = 0;

private:
    void PlaceAt(float progress) const;
};

/// Starts its sweep afresh after a pause.
class Shine : public LightSweep {
public:
    void Animated(bool isAnimated) override;
};

/// Takes its sweep up again where it was paused.
class ButtonPressed : public LightSweep {
public:
    void StartStep() override;
};

/// Tells a button's animator of presses, and keeps the shine still meanwhile.
class ButtonHandlerAnimation : public Component {
public:
    Ref<ButtonHandler> buttonHandler;
    Ref<Animator> animator;
    Ref<Shine> shine;
    /// Whether the button calls for attention while it is left alone.
    bool loop = false;

    void StartStep() override;

    void Pressed() const { Animate(true); }
    void Released() const { Animate(false); }

private:
    void Animate(bool isPressed) const;
};

}  // namespace Zelmor
