#pragma once

#include <optional>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

/// Settings for moving objects out from a centre and back. It only holds them.
class TweenModifier : public Component {
public:
    Vector3 originPosition = kZero;
    float moveDistance = 1;
    float moveCoef = 1.5F;
    Vector3 moveFactor = kOne;
    float duration = 1;
    int loops = Tween::kEndless;
    Loop loopType = Loop::Yoyo;
    Vector2 delayMinMax;
    std::optional<Easing> easing;
    bool useAnimationCurve = false;
    AnimationCurve animationCurve{{0, 0}, {1, 1}};
    bool relative = true;
    std::vector<Ref<Component>> TweenArray;

    void MoveObjectsFromCenter() {}
};

class TweenCallBack : public Component {};

}  // namespace Zelmor
