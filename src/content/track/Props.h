#pragma once

#include "content/track/Course.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/DataFile.h"

// The things that stand in a portion. docs/content.md lists the keys that each one reads.
namespace Zelmor {

/// One entry of a portion's "props", and the portion that it goes into.
struct PropSite {
    SceneObject& portion;
    const Course& course;
    DataNode data;

    /// Its "at", which lies in the portion.
    float At() const;
    /// From "at" on for its "length", within the portion.
    Span Extent() const;
    /// A number that must be above 0.
    float Size(std::string_view key) const;

    /// A new object on the course. Each racer has its own, in its lane.
    Ref<SceneObject> AddInLane(std::string name, float at) const;
    /// The same, in the player's lane alone.
    Ref<SceneObject> AddForPlayer(std::string name, float at) const;
};

/// Makes the object a zone that only racers touch, standing on its origin.
Ref<BoxCollider> AddZone(SceneObject& object, Vector3 size);
/// A new child that shows a vertex-coloured mesh.
Ref<SceneObject> AddModel(SceneObject& parent, std::string name, const MeshPtr& mesh, Vector3 position = kZero);

void AddGap(const PropSite& site);
void AddSpikes(const PropSite& site);
void AddCrates(const PropSite& site);
void AddBridge(const PropSite& site);

void AddCoins(const PropSite& site);
void AddDiamond(const PropSite& site);
void AddBooster(const PropSite& site);
void AddJetpack(const PropSite& site);

void AddToboggan(const PropSite& site);
void AddPipe(const PropSite& site);
void AddConveyor(const PropSite& site);
void AddHint(const PropSite& site);

/// A gold coin, a unit across, standing upright.
Ref<SceneObject> AddCoinModel(SceneObject& parent);

}  // namespace Zelmor
