/*
 * A plank starts on the ground, passes to the pack of the first racer that enters its trigger, and
 * shows one renderer at each stage. `_collected` is never cleared, so a plank can be picked up
 * only once. While `backPack` is set, a hit from a breaking layer asks the pack to remove the
 * plank, and the pack calls back into `Drop`.
 */
#include "race/planks/Plank.h"

#include "engine/physics/Collision.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "race/planks/BackPack.h"
#include "race/racers/PlayerBase.h"

namespace Zelmor {

void Plank::OnCreated() {
    constexpr float kStackOverlap = 0.02F;
    const Quaternion rotation = Owner().LocalRotation();
    // World bounds lie along the world's axes, so a turned plank would measure too tall. It is set
    // straight for the measurement and then turned back.
    Owner().SetRotation(kNoRotation);
    _plankHeight = backPackRenderer->WorldBounds().Size().y - kStackOverlap;
    Owner().SetLocalRotation(rotation);
    ShowOnly(onGroundRenderer);
}

void Plank::OnTriggerEnter(Collider& other) {
    const Ref<PlayerBase> racer = _collected ? nullptr : PlayerBase::Of(other);
    if (!racer) return;
    _collected = true;
    // As a solid collider it can now report the collisions that knock it out of the pack.
    triggerCollider->SetTrigger(false);
    backPack = racer->backPack;
    backPack->CollectPlank(*this);
}

void Plank::OnCollisionEnter(const Collision& collision) {
    if (backPack && canBeBrokenBy.Contains(collision.collider.Owner().Layer())) backPack->RemovePlank(*this);
}

std::array<Ref<Renderer>, 7> Plank::Looks() const {
    return {backPackRenderer,     onGroundRenderer,   releasedRenderer, ladderRenderer,
            roundedBackPackStick, roundedGroundStick, roundedLadder};
}

void Plank::UpdateMaterial(const MaterialPtr& material) {
    for (const Ref<Renderer>& look : Looks()) look->material = material;
}

void Plank::HideAll() {
    for (const Ref<Renderer>& look : Looks()) {
        look->Owner().SetActive(false);
        look->castShadows = LOG_CAST_SHADDOW->value;
    }
    if (cubicLadder->value) return;
    // These handles are replaced for good, so later calls show the rounded models without a
    // further choice. The released look has no rounded twin and stays.
    backPackRenderer = roundedBackPackStick;
    onGroundRenderer = roundedGroundStick;
    ladderRenderer = roundedLadder;
}

// `look` refers to the member itself, so it follows the swap in `HideAll`. A copy of the handle
// would still show the cubic model.
void Plank::ShowOnly(const Ref<Renderer>& look) {
    HideAll();  // which may point `look` at its rounded twin
    look->Owner().SetActive(true);
}

void Plank::ShowAsCarried() {
    ShowOnly(backPackRenderer);
}

int Plank::CountInLevel() {
    return Count(World::FindAll<Plank>());
}

void Plank::ShowAsRung(bool asLadder) {
    const Ref<Renderer>& look = asLadder ? ladderRenderer : releasedRenderer;
    ShowOnly(look);
    // Has to come after `ShowOnly`, which resets the shadows of every look from the shared value.
    look->castShadows = true;

    SceneObject& model = look->Owner();
    const Vector3 scale = model.LocalScale();
    // Starts at double size along one axis and eases back to the scale read above.
    model.SetLocalScale(scale * (cubicLadder->value ? Vector3(1, 2, 1) : Vector3(1, 1, 2)));
    Tween::Scale(model, scale, 0.25F).Ease(Easing::OutSine);
}

void Plank::Drop() {
    // Cut off from the pack first, so that later hits on the debris no longer reach it.
    backPack = nullptr;
    Owner().SetParent(nullptr);
    Ladder::Loosen(*triggerCollider);
}

void PlankPile::OnCreated() {
    cubicParent->SetActive(cubicLadder->value);
    roundedParent->SetActive(!cubicLadder->value);
}

}  // namespace Zelmor
