#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

namespace Zelmor {

/// How a burst of item pictures pops out and then flies to its target. Times are in seconds.
class ItemAnimationData : public Asset {
public:
    /// The ring that the pictures pop out into.
    struct Disc {
        float radiusMin = 1;
        float radiusMax = 1.2F;
        float radiusFactor = 100;
    };

    /// How one quantity changes during a phase.
    struct Curve {
        /// When false the quantity is left alone.
        bool useCurve = true;
        bool reversed = false;
        AnimationCurve curve;
        /// 0 for `curve`, or else one more than an `Ease`.
        int curveTypeIndex = 0;

        Vector3 Interpolate(Vector3 start, Vector3 end, float progress) const;
    };

    /// The length of the pop-out.
    float delayAppearing = 1;
    Disc disc;
    float dispersion = 1;  // the share of a full turn that the pictures spread over
    Curve scaleAppearing;
    Vector3 startScaleAppearing = kZero;
    Vector3 endScaleAppearing = kZero;
    Curve speedAppearing;
    float delayAfterAppear = 0;

    /// The length of a flight.
    float delayGrouping = 1;
    bool allTogether = false;
    float delayBetweenRewards = 0;
    Curve scaleGrouping;
    Vector3 endScaleGrouping = kZero;
    Curve speedGrouping;
};

}  // namespace Zelmor
