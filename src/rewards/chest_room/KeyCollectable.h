#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class Animator;
class ParticleSystem;

/// A key on the track.
class KeyCollectable : public Component {
public:
    static constexpr std::string_view COLLECT_TRIGGER = "Collect";
    static constexpr std::string_view IDLE_ANIMATION = "KeyIdle";

    Ref<Collider> trigger;
    Ref<ParticleSystem> Particle;
    Ref<Animator> Anim;

    /// Makes a used key as good as new, somewhere else.
    Ref<KeyCollectable> Init(const Ref<SceneObject>& parent, Vector3 position);

    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

private:
    bool _collected = false;
};

}  // namespace Zelmor
