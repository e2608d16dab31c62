/*
 * Lets the player pick a key up once, then reports it to the keys manager and plays the feedback.
 * A reused key must go through Init, which undoes what the pickup and OnDisable switched off.
 */
#include "rewards/chest_room/KeyCollectable.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "framework/utilities/Layers.h"
#include "framework/values/CurrentLevel.h"
#include "rewards/chest_room/ChestRoomKeysManager.h"

namespace Zelmor {

void KeyCollectable::OnCreated() {
    Particle->Reserve();  // it is first switched on when the key is collected
}

Ref<KeyCollectable> KeyCollectable::Init(const Ref<SceneObject>& parent, Vector3 position) {
    _collected = false;
    trigger->SetEnabled(true);
    // OnDisable left the animator off; it goes on again before the idle animation is asked for.
    Anim->SetEnabled(true);
    Anim->Play(IDLE_ANIMATION);
    Owner().SetParent(parent);
    Owner().SetPosition(position);
    return this;
}

void KeyCollectable::OnTriggerEnter(Collider& other) {
    if (_collected || other.Owner().Layer() != Layers::Player) return;
    // Set before the manager is told, so that a second contact with the player does not count the
    // key twice.
    _collected = true;
    trigger->SetEnabled(false);
    ChestRoomKeysManager::Instance()->ComputeKeyCollected(CurrentLevel::Get());

    HapticHelper::Success();
    Particle->Owner().SetActive(true);
    Particle->Restart();
    Anim->SetTrigger(COLLECT_TRIGGER);
    SoundManager::PlayFX(Sounds::kKeyInGame);
}

void KeyCollectable::OnDisable() {
    Particle->Stop();
    Anim->SetEnabled(false);
}

}  // namespace Zelmor
