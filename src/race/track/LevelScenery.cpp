/*
 * Gives the player's copy of the track its background and sky, and removes the sea where it is not
 * wanted. AddScenery runs after the portions are built, since the background is centred on their
 * tiles.
 */
#include "engine/geometry/Spline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "framework/values/CurrentLevel.h"
#include "race/scenery/Background.h"
#include "race/scenery/BackgroundManager.h"
#include "race/scenery/StylizedWaterCameraFix.h"
#include "race/track/Level.h"

namespace Zelmor {
namespace {

Vector3 MiddleOfTrack(const SceneObject& level) {
    std::vector<Ref<MeshRenderer>> tiles;
    for (const auto& spline : level.GetComponentsInChildren<Spline>()) {
        std::ranges::copy(spline->Owner().GetComponentsInChildren<MeshRenderer>(), std::back_inserter(tiles));
    }
    const Vector3 centre = Level::GetBoundsFromMeshes(tiles).Center();
    // Only x and z come from the tiles; the height stays the level's own.
    return {centre.x, level.Position().y, centre.z};
}

}  // namespace

void Level::AddScenery(const BackgroundManager& manager, std::optional<Color> fogColor,
                       std::optional<Color> objectColor) {
    constexpr int kByBonusSteps = -1;
    const int level = CurrentLevel::Get();
    // Quarter turns that repeat every four levels: level 6 gives 2 * 90 = 180. Background and sky
    // share the angle.
    const auto yaw = static_cast<float>(level % 4 * 90);
    // Goes first, so that the search cannot meet a sea brought by the new background.
    if (manager.deleteOcean) RemoveSea();
    if (const auto backgroundTemplate = manager.GetBackground(level, kByBonusSteps)) {
        const auto background = Instantiate(backgroundTemplate, {Owner(), MiddleOfTrack(Owner())});
        background->UpdateBackgroundColors(fogColor, objectColor);
        background->Owner().SetLocalScale(1);
        background->Owner().SetLocalEulerAngles({0, yaw, 0});
    }
    if (const MaterialPtr skybox = manager.GetSkybox(level, kByBonusSteps)) {
        skybox->rotation = yaw;
        RenderSettings::Get().sky = skybox;
    }
}

void Level::RemoveSea() const {
    if (const auto sea = Owner().GetComponentInChildren<StylizedWaterCameraFix>()) Destroy(sea->Owner());
}

}  // namespace Zelmor
