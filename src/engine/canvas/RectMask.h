#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Zelmor {

/// Clips drawing and hits to its rectangle, for its object and everything under it.
class RectMask final : public CanvasElement {
public:
    void PassDown(CanvasContext& context) const override;
};

}  // namespace Zelmor
