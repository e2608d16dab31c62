/*
 * Turns a racer's collisions and triggers into stumbles, bumps, rides and, when it is stuck, the
 * end of its race. Both callbacks end in ContactWithSceneObject, which notes the racer's distance
 * and picks a reaction by the layer of the touched object. Walls and slides go on to a stall
 * check, which compares this distance with the farthest of earlier checks.
 */
#include "race/racers/PlayerOnContact.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "race/hazards/Obstacle.h"
#include "race/planks/BackPack.h"
#include "race/props/Slide.h"
#include "race/racers/PlayerBase.h"

namespace Zelmor {
namespace {

constexpr LayerMask kPinning{Layers::Wall, Layers::Obstacle, Layers::Slide};
constexpr double kPatience = 1;  // seconds
constexpr float kDangerBump = -20;

int Hundredths(float distance) {
    return ToInt(distance * 100);
}

// The type test keeps one slide from being offered twice: a trigger asks for a pipe first, and the
// common path then asks for a toboggan.
void OfferRide(const SceneObject& touched, SLIDE_TYPE type, PlayerBase& racer) {
    const Ref<Slide> slide = touched.GetComponentInParent<Slide>();
    if (slide && slide->slideType == type) slide->OnSlideCollision(racer, type == SLIDE_TYPE::PIPE);
}

}  // namespace

void PlayerOnContact::OnCreated() {
    if (!playerBase) playerBase = Owner().GetComponentInParent<PlayerBase>();
    timerOnCollision = Time::Now();
}

void PlayerOnContact::OnCollisionEnter(const Collision& collision) {
    if (playerBase) ContactWithSceneObject(collision.collider.Owner());
}

void PlayerOnContact::OnTriggerEnter(Collider& other) {
    if (!playerBase) return;
    if (other.Owner().Layer() == Layers::Slide) OfferRide(other.Owner(), SLIDE_TYPE::PIPE, *playerBase);
    ContactWithSceneObject(other.Owner());
}

void PlayerOnContact::ContactWithSceneObject(SceneObject& touched) {
    if (!playerBase->IsActive()) return;
    newMaxDistance = playerBase->totalDistance;
    switch (touched.Layer()) {
        case Layers::Obstacle:
            StumbleOver(touched);
            break;
        case Layers::Danger:
            playerBase->DoCollisionWith(Layers::Danger, kDangerBump, 1);
            break;
        case Layers::Slide:
            OfferRide(touched, SLIDE_TYPE::TOBOGGAN, *playerBase);
            CheckIfPlayerCanGoForward();
            break;
        case Layers::Wall:
            CheckIfPlayerCanGoForward();
            break;
        default:
            break;
    }
}

void PlayerOnContact::StumbleOver(SceneObject& touched) {
    const Ref<Obstacle> obstacle = touched.GetComponentInParent<Obstacle>();
    if (!obstacle) {
        playerBase->DoCollisionWith(Layers::Obstacle, 0, 1);
        return;
    }
    obstacle->SetEnabled(false);
    // Taking the bump force out leaves 0 for a later contact with the same obstacle.
    playerBase->DoCollisionWith(Layers::Obstacle, std::exchange(obstacle->bumpForce, 0), obstacle->slowDown);
}

bool PlayerOnContact::IsPinned() const {
    const PlayerBase& racer = *playerBase;
    // The squared limit of 0.01 stands for a speed of 0.1. IsWithin fails after a miss, so a layer
    // left from an older cast is not used.
    return racer.backPack->PlanksCount() == 0 && racer.isGrounded && SquaredLength(racer.playerVelocity) < 0.01F &&
           racer.forwardCollision.IsWithin(racer.capsuleRadius) && kPinning.Contains(racer.forwardCollision.layer);
}

// The stall is judged against the old record before that is raised. With a record of 12.5 made at
// second 3, another 12.5 at 4.2 has stalled, while 12.6 raises the record and restarts the wait.
void PlayerOnContact::CheckIfPlayerCanGoForward() {
    const bool hasStalled =
        Hundredths(maxDistance) >= Hundredths(newMaxDistance) && Time::Now() - timerOnCollision > kPatience;
    if (hasStalled && IsPinned() && !playerBase->isWinner) playerBase->PrepareGameOver("");
    if (newMaxDistance > maxDistance) {
        maxDistance = newMaxDistance;
        timerOnCollision = Time::Now();
    }
}

}  // namespace Zelmor
