#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "framework/world_map/WorldMapData.h"

namespace Zelmor {

class ParticleSystem;
class Renderer;
class Text;

/// One level's marker on the world map, with the link that leads on from it.
class IWorldMapLevel : public Component {
public:
    int level = 0;
    IThemeData myData;
    Ref<ParticleSystem> particleCurrentLevel;
    Ref<Renderer> cylinderRenderer;
    Ref<Text> textLevel;
    /// Stretched along its x axis to the next marker; its renderer is one unit long.
    Ref<SceneObject> betweenLevel;
    Ref<Renderer> rendererBetweenObstacle;
    Vector3 lookAtVector = kUp;
    Ref<IWorldMapLevel> before;
    Ref<IWorldMapLevel> after;

    /// Puts the marker's pieces in their places, and the marker on the ground if a link leads on from it.
    void Arrange() const;
    /// Points the link at the next marker, or hides it when there is none.
    void LayLink() const;

    void SetData(IThemeData data) { myData = data; }
    void SetText(int number);
    void ActivatePartice(bool isOn) const;
    void SetParticleColor(Color color) const;
    void SetCylinderRenderer(MaterialPtr material) const;
    void SetRendererBetween(MaterialPtr material) const;
    /// Makes the marker swell and shrink for ever.
    void DOAnimScale() const;
};

class WorldMapLevel : public IWorldMapLevel {};

}  // namespace Zelmor
