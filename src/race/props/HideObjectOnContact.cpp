/*
 * Fades a group of renderers to a set alpha on the first contact with the player layer. The start
 * step pairs each distinct material with the one that will fade for it, and the contact swaps
 * those in and fades them, at once or over time.
 */
#include "race/props/HideObjectOnContact.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/utilities/Layers.h"

namespace Zelmor {

void HideObjectOnContact::StartStep() {
    if (Renderers.empty()) Renderers = Owner().GetComponentsInChildren<Renderer>();
    PrepareFades();
}

void HideObjectOnContact::OnTriggerEnter(Collider& other) {
    if (active || other.Owner().Layer() != Layers::Player) return;
    active = true;
    for (const Fade& fade : fades) {
        if (fade.faded != fade.original) {
            *fade.faded = *fade.original;  // as it is now
            fade.faded->blend = Blend::Transparent;
            for (const auto& renderer : Renderers) {
                // A renderer that was given another material since the start no longer matches,
                // and keeps what it has.
                if (renderer->material == fade.original) renderer->material = fade.faded;
            }
        }
        Material* const material = fade.faded.get();
        if (fadeDuration <= 0) {
            material->color.a = transparency;
            continue;
        }
        Tween::Value(material->color.a, transparency, fadeDuration,
                     [material](float alpha) { material->color.a = alpha; })
            .OwnedBy(this)
            .Ease(Easing::Linear)
            .OnComplete(Bind(this, &HideObjectOnContact::Finish));
    }
    if (fadeDuration <= 0) Finish();
}

void HideObjectOnContact::PrepareFades() {
    fades.clear();
    for (const auto& renderer : Renderers) {
        const MaterialPtr& material = renderer->material;
        // Renderers may share a material; one entry for each keeps it from being copied and faded
        // twice.
        if (material && std::ranges::none_of(fades, [&](const Fade& fade) { return fade.original == material; }))
            fades.push_back({material, material});
    }
    const auto isTransparent = [](const Fade& fade) { return fade.original->blend == Blend::Transparent; };
    // Without copies, the materials fade in place, which also shows on other objects that use
    // them. A single opaque one is enough to have them all copied.
    if (!cloneMaterial && std::ranges::all_of(fades, isTransparent)) return;
    for (Fade& fade : fades) fade.faded = fade.original->Copy();
}

void HideObjectOnContact::Finish() {
    if (transparency == 0) Owner().SetActive(false);
}

}  // namespace Zelmor
