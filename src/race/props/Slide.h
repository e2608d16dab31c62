#pragma once

#include <optional>

#include "curves/bezier/BezierCurve.h"
#include "engine/render/Material.h"
#include "engine/tween/Easing.h"

namespace Zelmor {

class PlayerBase;

enum class SLIDE_TYPE { TOBOGGAN, PIPE };

/// Carries one racer along its own curve, on top or inside, and throws it out at the end.
class Slide : public Component {
public:
    Ref<BezierCurve> bezierCurve;
    SLIDE_TYPE slideType = SLIDE_TYPE::TOBOGGAN;
    Vector3 forceCoef = kOne;      // of the exit boost
    std::optional<Easing> easing;  // otherwise a toboggan gathers speed and a pipe is steady

    void OnCreated() override;
    void OnSlideCollision(PlayerBase& player, bool isTrigger);
    /// A pipe keeps its own look.
    void UpdateMaterial(const MaterialPtr& material);

private:
    bool IsPipe() const { return slideType == SLIDE_TYPE::PIPE; }
    Vector3 SeatAt(const BezierPoint& point) const;
    void Ride();
    void Carry(float distance);
    void Exit();

    bool isActive = false;
    Ref<PlayerBase> rider;
    float startDistance = 0;
    double nextHapticTime = 0;
};

}  // namespace Zelmor
