#pragma once

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Color.h"
#include "rewards/modules/RVModule.h"

namespace Zelmor {

/// Pays the slice that the cursor stops on. `WheelOfFortuneVisual` does the spinning.
class WheelOfFortune : public MultiplyingModule {
public:
    WheelOfFortune() : MultiplyingModule("WheelOfFortune") {}
};

class WheelOfFortuneSequenceData : public Asset {
public:
    /// From the share of the time to the share of the angle.
    AnimationCurve curve;
    float duration = 0;  // seconds
    int rotation = 0;    // full turns before the last
};

class WheelOfFortuneVisualData : public Asset {
public:
    float sizeInPixel = 0;
    /// Outward along a slice's middle: of the slice from the centre, and of the other two from the slice.
    float sliceOffset = 0;
    float sliceIconsOffset = 0;
    float sliceTextsOffset = 0;
    Color backgroundColor;
    Color outterBorderColor;
    Color cursorColor;
    /// Used in turn.
    std::vector<Color> sliceColor;
};

}  // namespace Zelmor
