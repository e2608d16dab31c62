#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// The template of the key that lies on the track in place of a coin.
Ref<SceneObject> KeyPickUpTemplate();

/// The count of the chest room's keys, and the popup that shows it during a race.
void AddKeys();

}  // namespace Zelmor
