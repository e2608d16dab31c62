/*
 * Places pairs of confetti emitters by the camera's view, deals them shuffled materials and starts
 * them by activating their objects. The particle systems are gathered once and then reused, while
 * positions and materials are renewed at each `Show`. Everything is prepared before the objects
 * are switched on.
 */
#include "ui/effects/UIConfettis.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "framework/utilities/TXRandom.h"

namespace Zelmor {
namespace {

constexpr Vector3 kFall{0, -7.3575F, 0};
constexpr float kSidesDelay = 0.5F;

void PlacePair(SceneObject& emitter, SceneObject& mirrored, Vector3 point) {
    // Each emitter keeps its own depth. The mirror line is world x = 0, so the pair looks
    // symmetrical while the camera is centred there.
    emitter.SetPosition({point.x, point.y, emitter.Position().z});
    mirrored.SetPosition({-point.x, point.y, mirrored.Position().z});
}

}  // namespace

void UIConfettis::OnCreated() {
    InitListParticleRenderers();
    UpdateParticlePositions();
    Hide();
}

void UIConfettis::Show() {
    UpdateParticlePositions();
    InitListParticleRenderers();
    DealMaterials();

    Owner().SetActive(true);
    // Switched off first, so that a repeated `Show` activates the emitters afresh.
    SetSidesActive(false);
    SetBottomActive(false);
    if (spawnLeftRight) Tween::DelayedCall(kSidesDelay, Bind(this, &UIConfettis::SetSidesActive, true)).Unscaled();
    SetBottomActive(true);
}

void UIConfettis::Hide() const {
    Owner().SetActive(false);
    SetSidesActive(false);
    SetBottomActive(false);
}

void UIConfettis::InitListParticleRenderers() {
    // The side emitters are included only if `spawnLeftRight` is set at the first gathering.
    if (!allParticles.empty()) return;
    std::vector emitters{bottomLeftParticleParent, bottomRightParticleParent};
    if (spawnLeftRight) emitters.insert(emitters.end(), {leftParticleParent, rightParticleParent});
    for (const auto& emitter : emitters) {
        // Emitters may be switched off at this point, and a search of active objects alone would
        // miss them.
        const auto systems = emitter->Owner().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
        allParticles.insert(allParticles.end(), systems.begin(), systems.end());
    }
}

void UIConfettis::UpdateParticlePositions() const {
    PlacePair(leftParticleParent->Owner(), rightParticleParent->Owner(), uiCam->ViewportToWorldPoint({0, 0.75F, 0}));
    // A viewport height of -0.05 lies just below the lower edge, which keeps the source of the
    // burst out of view.
    PlacePair(bottomLeftParticleParent->Owner(), bottomRightParticleParent->Owner(),
              uiCam->ViewportToWorldPoint({0.75F, -0.05F, 0}));
}

void UIConfettis::DealMaterials() {
    TXRandom::Shuffle(materials);
    TXRandom::Shuffle(allParticles);
    for (std::size_t index = 0; index < allParticles.size(); ++index) {
        allParticles[index]->gravity = kFall;
        // Wraps around when there are more systems than materials: with 3 materials and 8 systems,
        // two are used three times and one twice. An empty list leaves the systems as they are.
        if (!materials.empty()) allParticles[index]->material = materials[index % materials.size()];
    }
}

void UIConfettis::SetSidesActive(bool active) const {
    leftParticleParent->Owner().SetActive(active);
    rightParticleParent->Owner().SetActive(active);
}

void UIConfettis::SetBottomActive(bool active) const {
    bottomLeftParticleParent->Owner().SetActive(active);
    bottomRightParticleParent->Owner().SetActive(active);
}

}  // namespace Zelmor
