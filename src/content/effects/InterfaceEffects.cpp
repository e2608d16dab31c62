/*
 * Makes the confetti thrown over the interface and the template of the floating score text.
 * `AddInterfaceConfetti` builds four emitters of three particle systems each, and hands them to
 * `UIConfettis` together with one material per colour. The slip mesh and the text template are
 * made once per run in `EffectAssets` and shared.
 */
#include "content/effects/InterfaceEffects.h"

#include "content/Authored.h"
#include "content/menus/Screens.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/ParticleSystem.h"
#include "framework/utilities/Layers.h"
#include "ui/effects/ITextScoreInGame.h"
#include "ui/effects/UIConfettis.h"

namespace Zelmor {
namespace {

constexpr int kFloatingTextsAtOnce = 6;  // the points of a pile of planks, run through in a moment
constexpr std::array kConfettiColors{Theme::kGold, Theme::kAccent, Theme::kGo, Theme::kPlain, Theme::kVideo, kWhite};

struct EffectAssets {
    EffectAssets() {
        const auto object = SceneObject::CreateTemplate("Floating Text");
        object->SetLayer(Layers::UI);
        floatingText = object->AddComponent<ITextScoreInGame>();
        floatingText->text = Kit::AddLabel(object, "Label", {.size = Theme::kTitleText});
        floatingText->colorPerfectText = Theme::kGold;
        floatingText->prepoolTotal = kFloatingTextsAtOnce;
    }

    MeshPtr slip = Primitives::Quad({1, 0.6F});
    Ref<ITextScoreInGame> floatingText;
};

// Sets up one system, which throws 12 slips at once and 6 more after 0.12 seconds. That is 18 a
// system, 54 an emitter and 216 when all four fire.
Ref<ParticleSystem> AddSlips(const Ref<SceneObject>& object, Vector3 direction, float speed) {
    const auto slips = object->AddComponent<ParticleSystem>();
    slips->mesh = Authored<EffectAssets>().slip;
    // One below the popups, so that slips fall behind an open popup.
    slips->sortingOrder = ScreenOrder::kPopup - 1;
    slips->bursts = {{0, 12}, {0.12F, 6}};
    slips->shape = {.direction = normalize(direction), .spread = 20};
    slips->speed = {0.5F * speed, speed};
    // Each slip starts at between half and full speed, 5.5 to 11 for a side emitter, which spreads
    // the throw out in depth.
    slips->drag = 1.7F;
    slips->size = {0.12F, 0.2F};
    slips->spin = {200, 600};
    slips->lifetime = {2.2F, 3};
    // Full size for the first 85% of its life, then shrinking to nothing, so that a slip doesn't
    // vanish abruptly.
    slips->sizeOverLife = {{0.85F, 1}, {1, 0}};
    // Keeps the confetti moving while game time is slowed or stopped.
    slips->isUnscaled = true;
    return slips;
}

/// Three systems, so that it throws three colours.
Ref<ParticleSystem> AddEmitter(SceneObject& parent, std::string name, Vector3 direction, float speed) {
    const auto emitter = parent.CreateChild(std::move(name));
    // The two extra systems are children of the one returned, so whoever colours or plays an
    // emitter has to reach its children too.
    for (int extra = 0; extra < 2; ++extra) AddSlips(emitter->CreateChild("More"), direction, speed);
    return AddSlips(emitter, direction, speed);
}

}  // namespace

Ref<UIConfettis> AddInterfaceConfetti(const Ref<SceneObject>& parent, const Ref<Camera>& camera) {
    const auto object = SceneObject::Create("Confetti", parent);
    object->SetLayer(Layers::UI);
    const auto confetti = object->AddComponent<UIConfettis>();
    object->AddComponent<Confettis>();
    confetti->uiCam = camera;
    confetti->spawnLeftRight = true;
    for (const Color& color : kConfettiColors) {
        confetti->materials.push_back(Material::Unlit(color, Blend::Transparent));
        // A slip is a flat quad that spins, so its back has to be drawn as well.
        confetti->materials.back()->isDoubleSided = true;
    }
    // The side emitters throw upwards and inwards at 45 degrees, each the mirror of the other.
    confetti->leftParticleParent = AddEmitter(*object, "Left", {1, 1, 0}, 11);
    confetti->rightParticleParent = AddEmitter(*object, "Right", {-1, 1, 0}, 11);
    // These two stand on the sides opposite to their names.
    confetti->bottomLeftParticleParent = AddEmitter(*object, "Bottom Left", {-0.1F, 1, 0}, 25);
    // Standing at the left, it leans slightly right, into the screen. The bottom pair throws at 25
    // instead of 11, almost straight up.
    confetti->bottomRightParticleParent = AddEmitter(*object, "Bottom Right", {0.1F, 1, 0}, 25);
    return confetti;
}

// Returns the shared template itself, so a change made to it shows in whatever is copied from it
// afterwards.
Ref<ITextScoreInGame> FloatingTextTemplate() {
    return Authored<EffectAssets>().floatingText;
}

}  // namespace Zelmor
