#pragma once

#include <vector>

#include "items/skins/Skin.h"

namespace Zelmor {

/// Every skin, from assets/skins/, by the page of the shop that offers it. A skin's model is a figure on the interface
/// layer that stands idle.
struct Skins {
    Skins();

    std::vector<Ref<Skin>> forCoins;
    std::vector<Ref<Skin>> forVideos;
    std::vector<Ref<Skin>> forChests;
    /// Owned and worn from the first launch.
    Ref<Skin> starter;
};

}  // namespace Zelmor
