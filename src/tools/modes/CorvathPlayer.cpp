/*
 * Drives a runner's clips, ragdoll and checkpoint. StartStep notes the resting pose of each limb,
 * and the ragdoll methods work on that list, so it has to run before them. ActiveRagdoll switches
 * the animator off and leaves the limbs to physics; Respawn puts the noted poses back, and the
 * idle clip it starts switches the animator on again.
 */
#include "tools/modes/CorvathPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/storage/StoredSettings.h"
#include "framework/utilities/Layers.h"
#include "framework/utilities/SUtil.h"
#include "race/effects/AnimationManager.h"

namespace Zelmor::Corvath {
namespace {

constexpr float kSprintClipSeconds = 1.0F / 3;
constexpr float kDanceFieldOfView = 80;
constexpr float kPushUpwards = 10;

}  // namespace

void Player::StartStep() {
    // The turn of the parkour clips starts from a stored count, while idle and sprint clips start
    // from zero.
    parkourCount = StoredSettings::GetInt("parkourCount");
    checkpointPosition = Owner().Position();
    for (const Ref<Rigidbody>& limb : ragdollRigidbodies) {
        const SceneObject& object = limb->Owner();
        // The pose is kept relative to the limb's parent, so it can be restored wherever the
        // runner then stands.
        limbs.push_back({limb, object.GetComponent<Collider>(), object.LocalPosition(), object.LocalRotation()});
    }
    StiffenLimbs();
    SetIdleAnim();
}

Animator& Player::GetAnimator() const {
    return *animationManager->animator;
}

void Player::SetIdleAnim() {
    PlayNext(animationManager->Clips().IDLE_ANIMS, idleCount);
}

void Player::SetParkourAnim(float duration) {
    PlayNext(animationManager->Clips().PARKOUR_ANIMS, parkourCount, duration);
}

void Player::SetSprintAnim() {
    PlayNext(animationManager->Clips().SPRINT_ANIMS, sprintCount, kSprintClipSeconds);
}

void Player::PlayNext(const std::vector<std::string>& clips, int& counter, std::optional<float> duration) {
    Animator& animator = GetAnimator();
    // This comes before the check for an empty list, so that Respawn brings the animator back even
    // if there are no idle clips.
    animator.SetEnabled(true);
    if (clips.empty()) return;
    const std::string clip = SUtil::Get(clips, counter++);
    // An empty optional compares as less than 0, so a missing duration and a zero one both give
    // normal speed and nothing is divided by zero. A clip of 1 second with a duration of 0.5 plays
    // at speed 2.
    animator.speed = duration > 0 ? animator.ClipLength(clip) / *duration : 1;
    animator.Play(clip);
}

void Player::Danse(int level) {
    // Ends the speed routine of an earlier dance, which would otherwise run beside the new one,
    // along with the other routines of this component.
    StopAllRoutines();
    if (const Ref<Camera> camera = Camera::Main()) Tween::Field(camera, camera->fieldOfView, kDanceFieldOfView, 1);
    const std::vector<std::string>& dances = animationManager->Clips().DANCE_ANIM;
    if (!dances.empty()) GetAnimator().Play(SUtil::Get(dances, level - 1));
    Owner().SetRotation(AngleAxis(180, kUp) * Owner().Rotation());
    StartRoutine(FixAnimatorSpeed());
}

// Has no end of its own: it sets the speed to 1 each frame, over whatever PlayNext has set, until
// the routines are stopped.
Routine Player::FixAnimatorSpeed() const {
    while (true) {
        GetAnimator().speed = 1;
        co_await NextFrame();
    }
}

void Player::SetGradiantColor(Color color) const {
    for (const auto& trail : trails) trail->colorAlong = {{0, color.WithAlpha(0.5F)}, {1, color.WithAlpha(0)}};
}

void Player::PrepareMove() {
    checkpointPosition = Owner().Position();
    StandStill();
}

void Player::StandStill() const {
    body->SetKinematic(true);
    Owner().SetLayer(Layers::Obstacle);
    col->Owner().SetLayer(Layers::Obstacle);
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
    Owner().SetRotation(kNoRotation);
}

void Player::ActiveRagdoll() const {
    GetAnimator().SetEnabled(false);
    for (const Limb& limb : limbs) {
        limb.body->SetVelocity(kZero);
        limb.body->SetKinematic(false);
        limb.collider->SetEnabled(true);
    }
}

void Player::Respawn() {
    for (const auto& trail : trails) trail->Clear();
    StandStill();
    Owner().SetPosition(checkpointPosition);
    StiffenLimbs();
    SetIdleAnim();
}

void Player::StiffenLimbs() const {
    for (const Limb& limb : limbs) {
        // The limb is taken from physics first, so that the simulation does not pull it out of the
        // restored pose.
        limb.body->SetKinematic(true);
        limb.body->Owner().SetLocalPosition(limb.localPosition);
        limb.body->Owner().SetLocalRotation(limb.localRotation);
        limb.collider->SetEnabled(false);
    }
}

void Player::DOFixedUpdate(Vector3 position) const {
    const float size = Owner().LocalScale().x;
    // The small sphere decides whether there is contact at all, and the one four times as wide
    // collects what to throw. At a scale of 2 the radii are 1 and 4. The blast itself is centred
    // one size below the runner, not at `position`.
    if (Physics::OverlapSphere(position, 0.5F * size, {Layers::Ground}).empty()) return;
    for (const Ref<Collider>& found : Physics::OverlapSphere(position, 2 * size, {Layers::Ground})) {
        if (const auto loose = found->Owner().GetComponent<Rigidbody>()) {
            loose->AddExplosionForce(3 * powerColExplosion, Owner().Position() - size * kUp, radiusColExplosion,
                                     kPushUpwards, ForceMode::VelocityChange);
        }
    }
}

}  // namespace Zelmor::Corvath
