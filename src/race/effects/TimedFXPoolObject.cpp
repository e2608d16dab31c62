/*
 * Times the return of pooled effects, and animates a collected coin by a tween sequence and a
 * clock-driven spin.
 */
#include "race/effects/TimedFXPoolObject.h"

#include "engine/core/Time.h"

namespace Zelmor {

Ref<TimedFXPoolObject> TimedFXPoolObject::Init(const Ref<SceneObject>& parent, Vector3 position, float duration) {
    Owner().SetParent(parent);
    Owner().SetPosition(position);
    // A timer left from an earlier use would send the reused object back too soon.
    killTween.Kill();
    if (duration >= 0)
        killTween = Tween::DelayedCall(duration, Bind(this, &TimedFXPoolObject::ReturnToPool)).Unscaled();
    return this;
}

void CoinCollectedPoolObject::OnEnable() {
    const float y = Owner().LocalPosition().y;
    // The sequence ends at scale 0, so a reused coin must be made visible again.
    Owner().SetLocalScale(1);
    onCollectFX.Kill();
    onCollectFX = Tween::Sequence()
                      .Append(Tween::LocalMove(Owner(), Axis::Y, y + 6, 0.3F))
                      .Append(Tween::LocalMove(Owner(), Axis::Y, y + 5, 0.1F))
                      .Append(Tween::Scale(Owner(), 1.1F, 0.1F))
                      .Append(Tween::Scale(Owner(), 0, 0.1F));
}

void CoinCollectedPoolObject::FrameStep() {
    // 720 degrees is two whole turns, so the wrap at each full second does not show.
    Owner().SetLocalEulerAngles(kUp * static_cast<float>(720 * std::fmod(Time::Now(), 1)));
}

}  // namespace Zelmor
