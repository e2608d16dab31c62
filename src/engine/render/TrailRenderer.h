#pragma once

#include "engine/render/LineRenderer.h"

namespace Zelmor {

/// A line that its object lays behind it as it moves. Its first point is the head.
class TrailRenderer : public LineRenderer {
public:
    float lifetime = 0.5F;  // of a point, in seconds
    float minPointDistance = 0.2F;
    bool isEmitting = true;

    void Clear();

    void OnEnable() override;
    void AfterFrameStep() override;

private:
    void FollowOwner();
    void DropOldPoints();

    std::vector<double> laidAt;  // one for each position
};

}  // namespace Zelmor
