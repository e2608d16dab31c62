/*
 * Animates one interface coin through a pop and a flight, each a set of tweens that ends in a
 * callback. The spin begun by the pop keeps running during the flight, because the picture, the
 * scale and the position are tweened on separate objects. Landing reports completion and then
 * returns the coin to its pool, where the remaining tweens are killed.
 */
#include "ui/coins/CoinUI.h"

#include "engine/tween/Tween.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "framework/utilities/TXRandom.h"

namespace Zelmor {
namespace {

constexpr float kScatterRadius = 2;
constexpr float kLongestPopLeg = 0.5F;  // seconds
constexpr float kPopScale = 2;
constexpr float kFlightTime = 0.5F;
constexpr float kLandingScale = 0.15F;

/// Rises with the index and falls again, so that a large burst takes no longer than a small one.
float TakeOffDelay(int index) {
    constexpr float kStep = 0.05F;
    constexpr float kLongest = 0.7F;
    // A triangle wave: index 0 waits 0 s, index 14 the longest 0.7 s, index 20 only 0.4 s, and
    // index 28 about 0 s again.
    return kLongest - std::abs(Repeat(static_cast<float>(index) * kStep, 2 * kLongest) - kLongest);
}

}  // namespace

void CoinUI::DOScale(const SceneObject& start, Action callback, bool forceStartPos) {
    isCompleted = false;
    IsMoving = false;
    if (particle) particle->SetActive(false);
    Spin();

    const Vector3 scatter(Random::Stream().InsideUnitCircle() * kScatterRadius, 0);
    rect->SetPosition((forceStartPos ? start.Position() : kZero) + scatter);

    // Each coin draws its own speed, so a burst does not pop in step: a draw of 40 gives 0.2 s to
    // grow and 0.2 s to shrink to normal size.
    const float leg = static_cast<float>(TXRandom::GetRandom100("COINUI")) / 100 * kLongestPopLeg;
    Owner().SetLocalScale(0);
    Tween::Scale(Owner(), kPopScale, leg).OnComplete(Bind(this, [this, leg, callback = std::move(callback)] {
        Tween::Scale(Owner(), 1, leg).OnComplete(Bind(this, &CoinUI::Complete, callback));
    }));
}

void CoinUI::DOMove(const SceneObject& target, int index, Action callback) {
    isCompleted = false;
    IsMoving = true;
    Tween::Kill(Owner());  // a pop that is cut short must not report the flight as completed

    const float delay = TakeOffDelay(index);
    const float half = kFlightTime / 2;
    // Out and back in two legs of 0.25 s, so the sway is over just as the flight of 0.5 s ends.
    Tween::LocalMove(coinRenderer, Axis::X, TXRandom::RandomRange(-1.0F, 1.0F), half)
        .Delay(delay)
        .Loops(2, Loop::Yoyo)
        .Ease(Easing::Linear);
    // Starts halfway through the flight and ends with it.
    Tween::Scale(Owner(), kLandingScale, half).Delay(delay + half).Ease(Easing::Linear);
    Tween::Move(rect, target.Position(), kFlightTime)
        .Delay(delay)
        .OnComplete(Bind(this, &CoinUI::Land, std::move(callback)));
}

void CoinUI::OnDespawned() {
    Tween::Kill(coinRenderer);
    Tween::Kill(Owner());
    Tween::Kill(rect);
}

void CoinUI::Spin() const {
    // The spin is endless, so the old one must go before a new pop adds another. The resets also
    // undo a sway that was cut short.
    Tween::Kill(coinRenderer);
    coinRenderer->SetLocalPosition(kZero);
    coinRenderer->SetLocalRotation(kNoRotation);
    Tween::LocalRotate(coinRenderer, TXRandom::GetRandomVector3(1, 1, 1, 90, 360), 1)
        .Relative()
        .Ease(Easing::Linear)
        .Loops(Tween::kEndless, Loop::Incremental);
}

void CoinUI::Complete(const Action& callback) {
    isCompleted = true;
    if (callback) callback();
}

void CoinUI::Land(const Action& callback) {
    HapticHelper::LightImpact();
    Complete(callback);
    SoundManager::PlayFX(Sounds::kCoin);
    ReturnToPool();
}

}  // namespace Zelmor
