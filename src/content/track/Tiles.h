#pragma once

#include "content/track/Course.h"
#include "curves/tiling/MeshAlongSplineV2.h"

// What spans the track's whole width, however many lanes it has. Only the player's copy of a level builds it.
namespace Zelmor {

/// A tile is a unit long along x. One that spans the track is a unit wide along z.
Ref<SceneObject> CreateTileTemplate(const MeshPtr& mesh, const MaterialPtr& material);

struct TileRow {
    std::vector<Ref<SceneObject>> templates;  // laid in turn, a whole number of times
    int layer = 0;
    float tileLength = 2;  // roughly
    bool isSolid = true;
    bool castsShadows = true;
};

/// Fills a line with tiles. The tiler stands under a new child of its own, which is what a lane moves.
Ref<MeshAlongSplineV2> AddTiles(SceneObject& parent, std::string name, const std::vector<SplineNode>& line,
                                const TileRow& row);

/// Stands a model, made for a track 3 wide, on the course. It is only to be looked at. Returns its holder.
Ref<SceneObject> AddTrimming(SceneObject& parent, const Course& course, float at, const Ref<SceneObject>& model);

/// The deck, on its pillars.
void AddGround(SceneObject& portion, const Course& course, Span span);
void AddWall(SceneObject& portion, const Course& course, Span span, float height);

Ref<SceneObject> RailTemplate();

}  // namespace Zelmor
