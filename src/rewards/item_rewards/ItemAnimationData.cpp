#include "rewards/item_rewards/ItemAnimationData.h"

#include "framework/animation/CalculationEasing.h"

namespace Zelmor {

Vector3 ItemAnimationData::Curve::Interpolate(Vector3 start, Vector3 end, float progress) const {
    // An index of 3 picks Ease 2, while 0 becomes -1, which has no preset. A preset may overshoot
    // the end, but the hand-drawn curve is held within 0 to 1.
    const auto preset = CalculationEasing::GetEasingFunction(static_cast<Ease>(curveTypeIndex - 1));
    const float share = preset ? preset(0, 1, Clamp01(progress)) : Clamp01(curve.Evaluate(progress));
    return reversed ? LerpUnclamped(end, start, share) : LerpUnclamped(start, end, share);
}

}  // namespace Zelmor
