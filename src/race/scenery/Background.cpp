/*
 * Recolours a level's scenery through copied materials, and hangs the fog object before the
 * camera.
 */
#include "race/scenery/Background.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

void Background::UpdateBackgroundColors(std::optional<Color> fogColor, std::optional<Color> objectColor) {
    if (fogColor && fogMaterialToChange)
        Replace({fogMaterialToChange}, fogColor->WithAlpha(fogMaterialToChange->color.a));
    if (objectColor && !objectMaterialsToChange.empty()) Replace(objectMaterialsToChange, *objectColor);
}

void Background::Replace(const std::vector<MaterialPtr>& originals, Color color) const {
    // One copy of the first original replaces all of them, so the renderers share it and the list
    // must not be empty.
    const MaterialPtr copy = originals.front()->Copy();
    copy->color = color;
    for (const auto& renderer : Owner().GetComponentsInChildren<Renderer>()) {
        if (std::ranges::count(originals, renderer->material) > 0) renderer->material = copy;
    }
}

void CameraFog::StartStep() {
    const auto camera = Camera::Main();
    if (!camera) return;
    // Measured before the change of parent, which gives the local position another meaning. Only
    // the length is kept; the direction becomes the camera's forward.
    const float distance = glm::length(Owner().LocalPosition());
    Owner().SetParent(camera->Owner());
    Owner().SetPosition(camera->Owner().Position() + camera->Owner().Forward() * distance);
    Owner().SetLocalRotation(kNoRotation);
}

}  // namespace Zelmor
