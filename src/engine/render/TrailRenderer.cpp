#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

void TrailRenderer::Clear() {
    positions.clear();
    laidAt.clear();
}

void TrailRenderer::OnEnable() {
    LineRenderer::OnEnable();
    Clear();
}

void TrailRenderer::AfterFrameStep() {
    if (isEmitting) FollowOwner();
    DropOldPoints();
}

// The head moves with the object, and is left behind as a point once it is far enough from the one before.
void TrailRenderer::FollowOwner() {
    if (Count(positions) < 2 || glm::distance(positions[0], positions[1]) >= minPointDistance) {
        positions.emplace(positions.begin());
        laidAt.emplace(laidAt.begin());
    }
    positions.front() = Owner().Position();
    laidAt.front() = Time::Now();
}

void TrailRenderer::DropOldPoints() {
    while (!laidAt.empty() && Time::Now() - laidAt.back() > lifetime) {
        positions.pop_back();
        laidAt.pop_back();
    }
}

}  // namespace Zelmor
