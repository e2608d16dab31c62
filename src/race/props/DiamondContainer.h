#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

/// A diamond that flies off, once, away from the feet of whatever hits it.
class DiamondContainer : public Component {
public:
    Ref<Collider> col;
    Ref<SceneObject> t;       // the gem
    Ref<SceneObject> parent;  // where the gem rests

    void OnEnable() override;
    void DOOnContact(const Collider& hitter);

private:
    void PutAway() const;

    bool alreadyAnimated = false;
};

class DiamondCollisionListener : public Component {
public:
    Ref<DiamondContainer> diamondContainer;

    void OnTriggerEnter(Collider& other) override { diamondContainer->DOOnContact(other); }
};

}  // namespace Zelmor
