/*
 * Places the parts of one marker, lays the link to the next one and changes its looks. The theme
 * sets the neighbours first, then calls Arrange on its markers before LayLink on any of them,
 * because a link is measured between positions that Arrange can change.
 */
#include "framework/world_map/IWorldMapLevel.h"

#include "engine/canvas/text/Text.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace Zelmor {
namespace {

constexpr Vector3 kLinkPlace{0.5F, 1.2F, 0};
constexpr Vector3 kCylinderPlace{0.237F, 1.65F, -0.45F};
constexpr Vector3 kLyingFlat{90, 0, 0};
constexpr Vector3 kXToForward{0, -90, 0};
// The height is left out, so the cylinder grows only sideways.
constexpr Vector3 kSwell{2, 0, 2};
constexpr float kSwellDuration = 1;

}  // namespace

void IWorldMapLevel::Arrange() const {
    rendererBetweenObstacle->Owner().SetLocalScale(1);
    rendererBetweenObstacle->Owner().SetLocalPosition(kLinkPlace);
    cylinderRenderer->Owner().SetLocalPosition(kCylinderPlace);
    Owner().SetRotation(kNoRotation);
    textLevel->Owner().SetLocalEulerAngles(kLyingFlat);
    // Clears the height alone: (3, 2, 5) becomes (3, 0, 5).
    if (betweenLevel && after) Owner().SetPosition(Owner().Position() * Vector3(1, 0, 1));
}

void IWorldMapLevel::LayLink() const {
    if (!betweenLevel) return;
    betweenLevel->SetActive(static_cast<bool>(after));
    if (!after) return;
    const Vector3 way = after->Owner().Position() - Owner().Position();
    betweenLevel->SetLocalPosition(kZero);
    // LookRotation aims the forward axis along the way, but the link is long on its x axis. The
    // quarter turn, applied first, brings x onto forward.
    betweenLevel->SetRotation(LookRotation(way, lookAtVector) * Euler(kXToForward));
    // The renderer is one unit long, so the distance serves as the scale: a way of (3, 0, 4) gives
    // 5.
    betweenLevel->SetLocalScale({glm::length(way), 1, 1});
}

void IWorldMapLevel::SetText(int number) {
    // Kept beside the text so that the number can be read back without parsing it.
    level = number;
    textLevel->SetText(std::to_string(number));
}

void IWorldMapLevel::ActivatePartice(bool isOn) const {
    particleCurrentLevel->Owner().SetActive(isOn);
}

void IWorldMapLevel::SetParticleColor(Color color) const {
    particleCurrentLevel->startColor = color;
}

void IWorldMapLevel::SetCylinderRenderer(MaterialPtr material) const {
    cylinderRenderer->material = std::move(material);
}

void IWorldMapLevel::SetRendererBetween(MaterialPtr material) const {
    rendererBetweenObstacle->material = std::move(material);
}

void IWorldMapLevel::DOAnimScale() const {
    Tween::Scale(cylinderRenderer->Owner(), kSwell, kSwellDuration).Relative().Loops(Tween::kEndless, Loop::Yoyo);
}

}  // namespace Zelmor
