#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

class Image;
class Text;
class WheelOfFortuneVisualData;

/// One pack on the wheel. Angles are degrees, anticlockwise from the wheel's right.
class WheelOfFortuneSlice : public Component {
public:
    /// Both fill anticlockwise from the slice's right.
    Ref<Image> image;
    Ref<Image> imageOverlay;
    float opacityOverlay = 0.4F;
    Ref<Image> rewardIcon;
    Ref<Text> label;
    float offsetIcon = 0;

    /// `pieAmount` is its share of the circle; `index` chooses its colour.
    void Init(int packId, float pieAmount, int startingDegree, const WheelOfFortuneVisualData& visual, int index);

    int RewardId() const { return rewardId; }
    float MedianAngle() const { return (MinAngle + MaxAngle) / 2; }
    bool Covers(float angle) const { return MinAngle < angle && angle < MaxAngle; }

    /// Lights it up, with a tick.
    void SwitchOverlayState(bool state);
    /// Makes its light blink until the next `Init`.
    void StartFadeInOut();

private:
    void InitTransform(float pieAmount, const WheelOfFortuneVisualData& visual) const;
    void InitContent() const;
    void UpdateTransformPositionOnSlice(SceneObject& object, float distance) const;
    void ResetOverlay() const;
    Routine FadeInOut() const;

    int rewardId = 0;
    float MinAngle = 0;
    float MaxAngle = 0;
    bool OnFocus = false;
    RoutineHandle FadeInOutRoutine;
};

}  // namespace Zelmor
