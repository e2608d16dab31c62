#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class BackgroundManager;

void AddSea(SceneObject& level);

/// One for each decor variant, from assets/track/scenery.json.
std::vector<Ref<BackgroundManager>> CreateBackgroundManagers();

}  // namespace Zelmor
