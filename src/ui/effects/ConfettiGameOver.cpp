/*
 * Throws each picture in an arc toward its side's target, with random colour, size, reach and
 * duration. Loading or unloading a scene stops the tweens through one shared handler.
 */
#include "ui/effects/ConfettiGameOver.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"

namespace Zelmor {

void ConfettiGameOver::StartStep() {
    Scenes::Loaded().Add(this, &ConfettiGameOver::OnSceneLoaded);
    Scenes::Unloaded().Add(this, &ConfettiGameOver::OnSceneLoaded);
}

void ConfettiGameOver::DOAnim() const {
    for (const auto& piece : imagesLeft) Throw(piece, *leftTarget);
    for (const auto& piece : imagesRight) Throw(piece, *rightTarget);
}

void ConfettiGameOver::OnSceneLoaded() const {
    for (const auto* side : {&imagesLeft, &imagesRight}) {
        for (const auto& piece : *side) {
            if (!piece) continue;
            // The fade runs on the picture, the jump and the scaling on its object, so both need
            // stopping.
            Tween::Kill(piece);
            Tween::Kill(piece->Owner());
        }
    }
}

void ConfettiGameOver::Throw(const Ref<Image>& piece, const SceneObject& target) const {
    // Full alpha also undoes the fade of an earlier throw.
    piece->color = {Random::Value(), Random::Value(), Random::Value(), 1};
    const float duration = Random::Float(1, 3);
    piece->Owner().SetLocalScale(Random::Float(0.5F, 1));

    // Scales the position from the world's origin: a target at x = 500 gives landings between 300
    // and 600.
    const Vector3 end = target.Position() * Random::Float(0.6F, 1.2F);
    Tween::Jump(piece->Owner(), end, jumpMax * Random::Float(0.8F, 1.2F), duration);
    const float half = duration / 2;
    CanvasTween::Fade(piece, 0, half).Delay(half);
    Tween::Scale(piece->Owner(), 0, half).Delay(half);
}

}  // namespace Zelmor
