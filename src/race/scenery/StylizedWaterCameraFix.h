#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

/// Marks a level's sea, and keeps it under the camera so that it has no edge.
class StylizedWaterCameraFix : public Component {
public:
    void AfterFrameStep() override;
};

}  // namespace Zelmor
