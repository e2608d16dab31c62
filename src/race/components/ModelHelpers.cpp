/*
 * Sets up a model's particles, joints or pose, each component on its own.
 */
#include "race/components/ModelHelpers.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

void SimulateDeltaTime::OnCreated() {
    for (const auto& particles : Owner().GetComponentsInChildren<ParticleSystem>()) particles->isUnscaled = true;
}

void NormalizeMass::StartStep() {
    for (const auto& joint : Owner().GetComponentsInChildren<Joint>(Search::IncludeInactive)) {
        // A joint without a connected body has no second mass to compare.
        if (!joint->connectedBody) continue;
        // With a connected body of 10 and an own body of 2 the scale is 5, and 2 * 5 matches 10.
        joint->massScale = joint->connectedBody->Mass() / joint->Owner().GetComponent<Rigidbody>()->Mass();
        joint->connectedMassScale = 1;
    }
}

void AnimationPoseForIcon::setAnimationFrame(const Ref<Animator>& animator, std::string_view animationName,
                                             float normalizedAnimationTime) {
    if (!animator) return;
    animator->speed = 0;
    animator->PlayAt(animationName, normalizedAnimationTime);
    // Speed 0 holds the clip still, so this update only applies the pose.
    animator->Update(Time::Delta());
}

}  // namespace Zelmor
