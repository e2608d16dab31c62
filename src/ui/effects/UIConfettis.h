#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

class Camera;
class ParticleSystem;

/// Confetti that bursts from the screen's corners when a level is won.
class UIConfettis : public Component {
public:
    std::vector<MaterialPtr> materials;
    Ref<Camera> uiCam;
    /// Two more emitters, at the sides, join in half a second later.
    bool spawnLeftRight = false;
    /// Each emitter has further systems under it.
    Ref<ParticleSystem> leftParticleParent;
    Ref<ParticleSystem> rightParticleParent;
    Ref<ParticleSystem> bottomLeftParticleParent;
    Ref<ParticleSystem> bottomRightParticleParent;

    void OnCreated() override;

    void Show();
    void Hide() const;

private:
    void InitListParticleRenderers();
    void UpdateParticlePositions() const;
    void DealMaterials();
    void SetSidesActive(bool active) const;
    void SetBottomActive(bool active) const;

    std::vector<Ref<ParticleSystem>> allParticles;
};

/// Marks an object as confetti.
class Confettis : public Component {};

}  // namespace Zelmor
