/*
 * Holds a prop still as one kinematic body with trigger colliders, then lets it fall apart when
 * something suitable touches it. Creation strips the bodies from the pieces but remembers their
 * objects; the contact starts a routine that gives them new bodies one frame later and makes the
 * colliders solid.
 */
#include "race/props/RigidbodyActivation.h"

#include "curves/ToLayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/utilities/Layers.h"
#include "race/hazards/ChangeCenterOfMass.h"
#include "race/racers/PlayerBase.h"

namespace Zelmor {

void RigidbodyActivation::OnCreated() {
    rigidbody->SetKinematic(true);
    for (const auto& body : Owner().GetComponentsInChildren<Rigidbody>()) {
        if (body == rigidbody) continue;
        // Remembers the object, not the body, because the body is destroyed on the next line.
        pieces.emplace_back(body->Owner());
        DestroyImmediate(body);
    }
    colliderList = Owner().GetComponentsInChildren<Collider>();
    for (const auto& collider : colliderList) collider->SetTrigger(true);
}

void RigidbodyActivation::OnTriggerEnter(Collider& other) {
    if (isActive || !IsSetOffBy(other)) return;
    isActive = true;
    StartRoutine(Collapse());
    // A racer overrides the preset value, so an opponent silences the haptic; other things leave
    // it as set.
    if (const auto racer = PlayerBase::Of(other)) isPlayer = racer->GetIsPlayer();
    if (isPlayer) PlayHaptic();
}

bool RigidbodyActivation::IsSetOffBy(const Collider& other) const {
    const int layer = other.Owner().Layer();
    // Racers and debris pass by their layer alone. An obstacle that belongs to another such prop
    // counts only once that prop has been set off, so neighbours standing in contact don't start
    // each other.
    if (layer != Layers::Obstacle) return layer == Layers::Player || layer == Layers::NotCollidingWithPlayer;
    const auto prop = other.Owner().GetComponentInParent<RigidbodyActivation>();
    return !prop || prop->isActive;
}

Routine RigidbodyActivation::Collapse() {
    co_await NextFrame();  // whoever touched it has yet to learn what it was
    if (pieces.empty()) {
        rigidbody->SetKinematic(false);
    } else {
        // The whole prop's body must be gone before the pieces get theirs, or it would go on
        // holding them together. A prop without pieces falls as one instead.
        DestroyImmediate(rigidbody);
    }
    for (const auto& piece : pieces) {
        const auto body = piece->AddComponent<Rigidbody>();
        if (const auto weight = piece->GetComponentInChildren<ChangeCenterOfMass>()) weight->Init(body);
        if (changeLayerTo != LayerMask()) piece->SetLayer(ToLayer(changeLayerTo));
    }
    // Made solid last, when the bodies that will carry the colliders are in place.
    for (const auto& collider : colliderList) collider->SetTrigger(false);
}

void RigidbodyActivation::PlayHaptic() const {
    switch (hapticStrength) {
        case HAPTIC_STRENGTH::NONE:
            return;
        case HAPTIC_STRENGTH::SELECTION:
            return HapticHelper::Selection();
        case HAPTIC_STRENGTH::LIGHT:
            return HapticHelper::LightImpact();
        case HAPTIC_STRENGTH::MEDIUM:
            return HapticHelper::MediumImpact();
        case HAPTIC_STRENGTH::HEAVY:
            return HapticHelper::HeavyImpact();
    }
}

}  // namespace Zelmor
