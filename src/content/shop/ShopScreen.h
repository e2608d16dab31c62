#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class ShopButton;

/// The shop with its screen, under a root that lasts for the run. It comes after the item managers and the interface
/// camera. Answers with its button on the start screen.
Ref<ShopButton> AddShop();

}  // namespace Zelmor
