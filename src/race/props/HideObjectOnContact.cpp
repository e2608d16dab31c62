#include "race/props/HideObjectOnContact.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/utilities/Layers.h"

namespace Zelmor {

void HideObjectOnContact::OnTriggerEnter(Collider& other) {
    if (active || other.Owner().Layer() != Layers::Player) return;
    active = true;
    if (Renderers.empty()) Renderers = Owner().GetComponentsInChildren<Renderer>();
    for (const MaterialPtr& material : MaterialsToFade()) {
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

std::vector<MaterialPtr> HideObjectOnContact::MaterialsToFade() {
    std::vector<MaterialPtr> materials;
    for (const auto& renderer : Renderers) {
        if (renderer->material && std::ranges::count(materials, renderer->material) == 0)
            materials.push_back(renderer->material);
    }
    const auto isTransparent = [](const MaterialPtr& material) { return material->blend == Blend::Transparent; };
    if (!cloneMaterial && std::ranges::all_of(materials, isTransparent)) return materials;

    for (MaterialPtr& material : materials) {
        const MaterialPtr original = std::exchange(material, material->Copy());
        material->blend = Blend::Transparent;
        for (const auto& renderer : Renderers) {
            if (renderer->material == original) renderer->material = material;
        }
    }
    return materials;
}

void HideObjectOnContact::Finish() {
    if (transparency == 0) Owner().SetActive(false);
}

}  // namespace Zelmor
