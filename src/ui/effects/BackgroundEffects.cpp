/*
 * Removes spent particle objects, publishes the background's particle system through static
 * fields, and sets or reads the two colours of a gradient.
 */
#include "ui/effects/BackgroundEffects.h"

#include "engine/canvas/GraphicEffects.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

Routine DestroyParticleWhenEnded::DestroyWhenEnded() const {
    const auto system = Owner().GetComponent<ParticleSystem>();
    // A system may have no live particle in its first frames, and without this wait its object
    // would be destroyed too early.
    co_await Frames(8);
    while (system->IsAnyAlive()) co_await Frames(4);
    Destroy(Owner());
}

void ParticleBackgroundLogic::OnCreated() {
    particle = Owner().GetComponent<ParticleSystem>();
    *playbackSpeed = particle->playbackSpeed;
    instance = this;
}

void CanvasBackground::SetColor(Color top, Color bottom) const {
    gradientEffect->topColor = top;
    gradientEffect->bottomColor = bottom;
}

Color CanvasBackground::GetColor(int color) const {
    return color == 0 ? gradientEffect->topColor : gradientEffect->bottomColor;
}

}  // namespace Zelmor
