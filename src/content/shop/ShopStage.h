#pragma once

#include "content/kit/Basics.h"

namespace Zelmor {

class ShopView;

/// The part of the shop's screen where the skin in use turns on a pedestal and a purchase is celebrated. The model and
/// its camera go under `root`, out of every other camera's sight.
void AddShopStage(ShopView& view, Kit::Parent root, const Anchor& anchor);

}  // namespace Zelmor
