/*
 * Turns objects by a steady spin, by facing the main camera, or by a single tween that raises a
 * flag.
 */
#include "race/components/Motions.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

void ConstantRotation::OnEnable() {
    // The flip acts on the present sign, so a reversed spin stays reversed until another draw
    // flips it back.
    if (randomizeDirection && Random::StreamForLooks().Int(0, 2) == 0) rotSpeed = -rotSpeed;
}

void ConstantRotation::ONFixedUpdate(bool /*gameIsStarted*/) {
    if (rot) Owner().SetLocalRotation(Owner().LocalRotation() * Euler(axis * rotSpeed * Time::Delta()));
}

void LookAtCamera::StartStep() {
    mainCamera = Camera::Main();
}

void LookAtCamera::FrameStep() {
    if (mainCamera) Owner().LookAt(mainCamera->Owner().Position());
}

void Flag::OnCreated() {
    Owner().SetLocalRotation(kNoRotation);
    transformToAnimate->SetLocalEulerAngles(kForward * rotationHidded);
    transformToAnimate->SetLocalScale(0);
}

void Flag::SHOW() {
    // The mark is set before the tween starts, so a repeated call cannot restart the swing.
    if (std::exchange(isShowned, true)) return;
    transformToAnimate->SetLocalScale(1);
    Tween::LocalRotate(transformToAnimate, kForward * rotationShowned, 0.5F);
}

}  // namespace Zelmor
