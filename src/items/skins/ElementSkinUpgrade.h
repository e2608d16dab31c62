/*
 * Plain data for one variant: the objects, materials, colours, scales and effects of its arms and
 * hands. It has no behaviour, its lists start empty and both scales start at one.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Zelmor {

// Declarations are enough here, since the lists hold these types only through `Ref` and
// `shared_ptr`.
struct Material;
class SceneObject;
class TrailRenderer;
class TXParticleSystem;

/// An arm-and-hand variant of a skin.
struct ElementSkinUpgrade {
    std::vector<Ref<SceneObject>> armsSceneObjects;
    std::vector<std::shared_ptr<Material>> armsMaterials;
    std::vector<Color> armsColors;
    std::vector<std::shared_ptr<Material>> handMaterials;
    std::vector<Ref<SceneObject>> handSceneObjectsTemplate;
    Vector3 armScale = kOne;
    Vector3 handScale = kOne;
    std::vector<Ref<TXParticleSystem>> particlesWhenTouchingFloorTemplate;
    std::vector<Ref<TrailRenderer>> trailsTemplate;
};

}  // namespace Zelmor
