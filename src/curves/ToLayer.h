#pragma once

#include <bit>

#include "engine/core/LayerMask.h"

namespace Zelmor {

/// The highest layer of a mask; the last layer for an empty one.
constexpr int ToLayer(LayerMask mask) {
    return mask.Bits() == 0 ? kLayerCount - 1 : static_cast<int>(std::bit_width(mask.Bits())) - 1;
}

}  // namespace Zelmor
