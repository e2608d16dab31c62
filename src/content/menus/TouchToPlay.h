#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// Lets the game be played with no menus: a touch anywhere starts a level that waits, and reloads one that has ended.
void AddTouchToPlay(const Ref<SceneObject>& host);

}  // namespace Zelmor
