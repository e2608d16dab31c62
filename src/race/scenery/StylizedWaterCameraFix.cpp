/*
 * Follows the main camera in x and z but keeps its own height; without a main camera it stays put.
 */
#include "race/scenery/StylizedWaterCameraFix.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

void StylizedWaterCameraFix::AfterFrameStep() {
    if (const auto camera = Camera::Main()) {
        const Vector3 eye = camera->Owner().Position();
        Owner().SetPosition({eye.x, Owner().Position().y, eye.z});
    }
}

}  // namespace Zelmor
