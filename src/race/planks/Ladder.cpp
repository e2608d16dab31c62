/*
 * Builds a ladder as a parent at the foot, a tilted child within it, and in that child the
 * climber's marker followed by the rungs. The order of children matters, because `Rungs` takes
 * everything after the first child as a rung, and the count, the boost and the probe all read
 * through it. `Loosen` turns one rung into falling debris, and `Crumble` does so for the whole
 * ladder.
 */
#include "race/planks/Ladder.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/utilities/Layers.h"

namespace Zelmor {
namespace {

constexpr LayerMask kTrack{Layers::Ground, Layers::Wall, Layers::Obstacle, Layers::Danger, Layers::Slide};
constexpr int kRungsToFullBoost = 10;

}  // namespace

Ladder Ladder::Create(const Ref<SceneObject>& parent, Vector3 foot, Quaternion facing, float tilt, int rungs) {
    Ladder ladder;
    ladder.currentStickParent = SceneObject::Create("stickParent", parent);
    ladder.currentStickParent->SetPosition(foot);
    ladder.currentStickParent->SetRotation(facing);
    ladder.currentStickChild = ladder.currentStickParent->CreateChild("stickChild");
    ladder.currentStickChild->ReserveChildren(1 + rungs);
    // Made before any rung is laid, so that it is the first child, which `Rungs` skips.
    ladder.playerPosInLadder = ladder.currentStickChild->CreateChild("playerPosInLadder");
    ladder.upVectorAngle = tilt;
    return ladder;
}

Rigidbody& Ladder::Loosen(Collider& rung) {
    rung.Owner().SetLayer(Layers::NotCollidingWithPlayer);
    // During a fall the rungs are triggers and the lowest one is disabled. Both are undone here,
    // or the pieces would not collide with the ground.
    rung.SetTrigger(false);
    rung.SetEnabled(true);
    Rigidbody& body = *rung.Owner().AddComponent<Rigidbody>();  // or the one that it was laid with
    body.SetKinematic(false);
    body.SetEnabled(true);
    return body;
}

void Ladder::FeelBreak(int pieces) {
    if (pieces < 5) {
        HapticHelper::LightImpact();
    } else if (pieces < 10) {
        HapticHelper::MediumImpact();
    } else {
        HapticHelper::HeavyImpact();
    }
}

std::span<const Ref<SceneObject>> Ladder::Rungs() const {
    if (!currentStickChild) return {};
    return std::span(currentStickChild->Children()).subspan(1);
}

float Ladder::BoostShare() const {
    // The lowest rung earns nothing, so six rungs give 0.5. The lower bound keeps an empty ladder
    // at 0, where the subtraction would give -1.
    return static_cast<float>(Clamp(RungCount() - 1, 0, kRungsToFullBoost)) / kRungsToFullBoost;
}

float Ladder::Pitch() const {
    constexpr float kRounding = 0.01F;  // so that level ground never reads as 360
    // An angle of -0.001 would otherwise wrap to 359.999 and read as a nearly full turn; with the
    // rounding it reads as 0.009.
    return Repeat(currentStickParent->LocalEulerAngles().x + kRounding, 360);
}

Ladder::Touches Ladder::Probe(float radius) const {
    Touches touches;
    const auto test = [&](Vector3 point) {
        const auto met = Physics::OverlapSphere(point, radius, kTrack);
        const bool isDanger =
            std::ranges::any_of(met, [](const auto& collider) { return collider->Owner().Layer() == Layers::Danger; });
        // A sphere that meets both kinds reports danger only, but different spheres can set both
        // flags.
        if (!met.empty()) (isDanger ? touches.danger : touches.track) = true;
    };

    const auto rungs = Rungs();
    // The direction beyond the top comes from the last two rungs, so a shorter ladder reports no
    // touch.
    if (rungs.size() < 2) return touches;
    for (const Ref<SceneObject>& rung : rungs.subspan(1)) test(rung->Position());
    const Vector3 top = rungs.back()->Position();
    const Vector3 step = top - rungs[rungs.size() - 2]->Position();
    // With the top two rungs at heights 4 and 5, these two tests are at 6 and 7.
    test(top + step);
    test(top + 2.0F * step);
    return touches;
}

Vector3 Ladder::Climb(float distance) const {
    // Moves in the tilted child's space, so the climber follows the lean of the ladder and not the
    // world's vertical.
    playerPosInLadder->SetLocalPosition(playerPosInLadder->LocalPosition() + kUp * distance);
    return playerPosInLadder->Position();
}

int Ladder::Crumble() const {
    const auto colliders = currentStickChild->GetComponentsInChildren<Collider>();
    for (const Ref<Collider>& rung : colliders) Loosen(*rung);
    return Count(colliders);
}

}  // namespace Zelmor
