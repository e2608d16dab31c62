/*
 * Runs the chest from an endless pulse to its burst. OpenChest stops the pulse, throws the lid and
 * pieces, and stores the coin count for showCoins, which follows half a second later on the real
 * clock.
 */
#include "race/finish/ChestAnimation.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

void ChestAnimation::OnCreated() {
    localScale = Owner().LocalScale();
    Tween::Scale(Owner(), localScale * Vector3(1.2F, 0.8F, 1.2F), 0.5F)
        .Ease(Easing::InOutSine)
        .Loops(Tween::kEndless, Loop::Yoyo);
}

void ChestAnimation::OpenChest(int coins) {
    openSparkles->SetActive(true);
    numberOfCoins = coins;
    // The pulse must end before the scale is restored, or it would go on overwriting it.
    Tween::Kill(Owner());
    Owner().SetLocalScale(localScale);
    Tween::LocalRotate(chestTop, {-150, 0, 0}, 1, Turn::Beyond360).Ease(Easing::OutBounce);
    for (const auto& piece : chestPieces) {
        // A kinematic body ignores forces, so this comes before the push.
        piece->SetKinematic(false);
        piece->AddForce(kUp * 10.0F, ForceMode::Impulse);
    }
    Tween::DelayedCall(0.5F, Bind(this, &ChestAnimation::showCoins)).Unscaled();
}

void ChestAnimation::showCoins() {
    sparkles->SetActive(true);
    RandomStream random = Random::StreamForLooks();
    for (int count = 0; count < numberOfCoins; ++count) {
        const auto coin = Instantiate(coin3DTemplate, {.parent = Owner()});
        const Vector3 scatter{random.Float(-0.25F, 0.25F), random.Float(0, 0.5F), random.Float(-0.25F, 0.25F)};
        coin->SetLocalPosition(coin->LocalPosition() + scatter);
        coin->SetEulerAngles(Vector3{random.Int(0, 360), random.Int(0, 360), random.Int(0, 360)});
        // The upward part lies between 1 and 3 before the factor of 5, so no coin is thrown
        // downward.
        coin->GetComponent<Rigidbody>()->AddForce((random.OnUnitSphere() + kUp * 2.0F) * 5.0F, ForceMode::Impulse);
    }
}

}  // namespace Zelmor
