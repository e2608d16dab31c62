/*
 * Keeps planks in two lists: a stack of carried ones, and those laid as rungs. `CollectPlank` adds
 * to the top of the stack, `PutPlank` moves the newest plank to the ladder, and `RemovePlank` and
 * `DeadBackPack` drop planks from the top down. A slot is worked out from the count alone, so
 * planks may leave only from the end, or the next one would land in a taken slot. A new ladder
 * begins only once `startLadder` is false and `ActivateReleasedPlanks` has emptied the second
 * list.
 */
#include "race/planks/BackPack.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/feedback/HapticHelper.h"
#include "race/GameManager.h"
#include "race/planks/Plank.h"
#include "race/racers/PlayerBase.h"
#include "rewards/quests/QuestsManager.h"

namespace Zelmor {
namespace {

constexpr float kShelteredHeight = 0.5F;  // nothing knocks out a plank below it
constexpr float kFollowRate = 15;         // per second
constexpr float kSwayRate = 12;

/// The pack's own angles when its anchor has these: it leans back and sways only a little.
Vector3 SwayFor(Vector3 anchorAngles) {
    const bool isInHands = ABTestHandler::instance->LOG_IN_HANDS();
    const float leanBack = isInHands ? 0 : 15;
    // With a lean of 15, an anchor pitch of 10 gives -5, and one of 30 would give 15 but is held
    // at 5.
    return {Clamp(DeltaAngle(0, anchorAngles.x) - leanBack, -20, 5),
            Clamp(DeltaAngle(0, anchorAngles.y), -10, 10) + (isInHands ? 180.0F : 0.0F),
            Clamp(DeltaAngle(0, anchorAngles.z), -10, 10)};
}

}  // namespace

void BackPack::StartStep() {
    DeactivateJetpack();
    // The jetpack's flames are first switched on mid-race.
    for (const auto& flame : jetpackTransform->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        flame->Reserve();
    }
    // A racer carries at most every plank of the level, and lays each as a rung at most once.
    const int planksInLevel = Plank::CountInLevel();
    planks.reserve(planksInLevel);
    releasedPlanks.reserve(planksInLevel);
    planksParent->ReserveChildren(planksInLevel);
}

void BackPack::Follow(const SceneObject& anchor) {
    SceneObject& pack = Owner();
    const SceneObject& parent = *pack.Parent();
    const Vector3 place = parent.InverseTransformPoint(anchor.Position());
    // Takes the parent's rotation out of the anchor's, since the limits in `SwayFor` apply to
    // local angles.
    const Vector3 angles = SwayFor(ToEuler(glm::conjugate(parent.Rotation()) * anchor.Rotation()));
    // Covers a share of the remaining way: at 60 frames a second, 15 / 60, or a quarter, in each
    // frame.
    pack.SetLocalPosition(Lerp(pack.LocalPosition(), place, Time::Delta() * kFollowRate));
    pack.SetLocalRotation(Lerp(pack.LocalRotation(), Euler(angles), Time::Delta() * kSwayRate));
}

void BackPack::CollectPlank(Plank& plank) {
    const int layer = PlanksCount() / plankRows;
    const int row = PlanksCount() % plankRows;
    // A layer is filled row by row before the next begins. With three rows, the fifth plank finds
    // four carried, so it gets layer 1 and row 1: 1.65 plank heights up and 1.1 back.
    const Vector3 slot =
        plank.PlankHeight() * Vector3(0, 0.65F + static_cast<float>(layer), -1.1F * static_cast<float>(row));

    SceneObject& object = plank.Owner();
    plank.ShowAsCarried();
    // Read before the scale is set to zero for the pop-in. `PutPlank` needs the full size even if
    // that tween is still running.
    _localScale = object.LocalScale();
    object.SetParent(planksParent, Keep::LocalPose);
    object.SetLocalPosition(slot);
    object.SetLocalScale(kZero);
    Tween::Scale(object, _localScale, 0.25F);
    if (slot.y < kShelteredHeight) object.SetLayer(Layers::IgnoreRaycast);
    planks.emplace_back(plank);

    if (!player->GetIsPlayer()) return;
    GameManager::instance->AddPoint(1);
    ++score;
    HapticHelper::LightImpact();
    QuestsManager::OnTakingSomething("log");
    QuestsManager::CarryXLogs(PlanksCount());
}

bool BackPack::PutPlank(Vector3 position, const Ref<SceneObject>& parent, float plankRotationX) {
    // Starts one spacing below the origin, so that with no rotation the step added further down
    // brings the first rung to exactly zero. This set-up survives a call that returns false, and
    // the next call goes on from it.
    if (!startLadder && releasedPlanks.empty()) {
        startLadder = true;
        _lastSpawnTransform = nullptr;
        _localLastSpawn = AngleAxis(plankRotationX, kRight) * -kUp * distanceBetweenPlanks;
    } else if (_lastSpawnTransform) {
        // Read again on each call, because the rung moves with its ladder and a stored position
        // would go stale.
        _lastSpawn = _lastSpawnTransform->Position();
    }
    if (planks.empty() || glm::distance(position, _lastSpawn) < distanceBetweenPlanks) return false;

    Plank& plank = *planks.back();
    planks.pop_back();
    releasedPlanks.emplace_back(plank);
    _localLastSpawn += kUp * distanceBetweenPlanks;

    SceneObject& rung = plank.Owner();
    // The pop-in from `CollectPlank` may still be running, and would overwrite the scale set
    // below.
    Tween::Kill(rung);
    rung.SetLayer(Layers::IgnoreRaycast);
    rung.SetParent(parent, Keep::LocalPose);
    rung.SetLocalPosition(_localLastSpawn);
    rung.SetLocalRotation(kNoRotation);
    rung.SetLocalScale(_localScale);
    plank.ShowAsRung(buildLadderInsteadOfStick->value);
    _lastSpawnTransform = rung;
    return true;
}

void BackPack::ActivateReleasedPlanks() {
    for (const Ref<Plank>& plank : releasedPlanks) {
        // A fall replaces the plank's own body.
        const Ref<Rigidbody> body = plank ? plank->Owner().GetComponent<Rigidbody>() : nullptr;
        if (body) body->SetKinematic(false);
    }
    releasedPlanks.clear();
}

void BackPack::RemovePlank(const Plank& plank) {
    // A laid plank still knows its pack, so a hit on a rung can arrive here too. It is no longer
    // among the carried ones and is ignored.
    const auto found = std::find(planks.begin(), planks.end(), &plank);
    if (found == planks.end()) return;
    DropFrom(static_cast<int>(found - planks.begin()));
    if (player->GetIsPlayer()) QuestsManager::DropXLogs(1);
}

void BackPack::DeadBackPack() {
    DropFrom(0);
}

// Takes planks off the end until `index` are left: with ten planks and index 7, three fall, and
// index 0 empties the pack.
void BackPack::DropFrom(int index) {
    for (; PlanksCount() > index; planks.pop_back()) {
        if (planks.back()) planks.back()->Drop();
    }
}

void BackPack::ShowJetpack(bool show) {
    jetpackTransform->SetActive(show);
    backPackParent->SetActive(!show);
}

}  // namespace Zelmor
