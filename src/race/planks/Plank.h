#pragma once

#include <array>

#include "engine/core/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class BackPack;
class Renderer;

/// Lies on the track until a racer takes it, rides in the pack, and ends as a rung. It has a look for each of these
/// lives; several may be the same renderer.
class Plank : public Component {
public:
    Ref<GlobalBool> LOG_CAST_SHADDOW;
    Ref<GlobalBool> cubicLadder;  // otherwise rounded
    Ref<Collider> triggerCollider;
    Ref<Renderer> backPackRenderer;
    Ref<Renderer> onGroundRenderer;
    Ref<Renderer> releasedRenderer;
    Ref<Renderer> ladderRenderer;
    Ref<Renderer> roundedBackPackStick;
    Ref<Renderer> roundedGroundStick;
    Ref<Renderer> roundedLadder;
    LayerMask canBeBrokenBy;

    /// On every track of the level, on the ground or in packs.
    static int CountInLevel();

    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    float PlankHeight() const { return _plankHeight; }
    void UpdateMaterial(const MaterialPtr& material);
    void HideAll();

    void ShowAsCarried();
    /// With a little pop. `asLadder` gives it rails.
    void ShowAsRung(bool asLadder);
    /// Falls out of its pack.
    void Drop();

private:
    std::array<Ref<Renderer>, 7> Looks() const;
    void ShowOnly(const Ref<Renderer>& look);

    Ref<BackPack> backPack;  // its carrier
    float _plankHeight = 0;
    bool _collected = false;
};

/// Shows the model of a pile that goes with the planks' shape.
class PlankPile : public Component {
public:
    Ref<GlobalBool> cubicLadder;
    Ref<SceneObject> cubicParent;
    Ref<SceneObject> roundedParent;

    void OnCreated() override;
};

}  // namespace Zelmor
