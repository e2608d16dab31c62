#pragma once

#include <map>
#include <string>

#include "engine/geometry/Mesh.h"

namespace Zelmor {

/// A piece of scenery that stands on y = 0, in up to three parts.
struct SceneryModel {
    MeshPtr painted;  // keeps its own colours
    MeshPtr tinted;   // takes the level's "background" colour
    MeshPtr misty;    // takes the level's "fog" colour
};

std::map<std::string, SceneryModel> CreateSceneryModels();

}  // namespace Zelmor
