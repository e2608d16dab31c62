/*
 * Walks along the level's centre line and hides the tall pieces that stand too near it.
 */
#include "race/scenery/TrackClearing.h"

#include "race/track/Level.h"

namespace Zelmor {

void TrackClearing::StartStep() {
    Level& level = *Owner().GetComponentInParent<Level>();
    // Samples lie a third of the clearance apart, so their circles overlap and leave hardly a gap
    // between them.
    const float stride = clearance / 3;
    for (int step = 0; step <= CeilToInt(level.realLevelLength() / stride); ++step) {
        const Vector3 onTrack = level.GetBezierPositionAt(static_cast<float>(step) * stride).globalPosition;
        for (const auto& piece : tallPieces) {
            if (glm::length(ProjectOnPlane(piece->Position() - onTrack, kUp)) < clearance) piece->SetActive(false);
        }
    }
}

}  // namespace Zelmor
