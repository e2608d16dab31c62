/*
 * Adds `speed` degrees to the child's yaw at each DoUpdate call.
 */
#include "race/finish/Crown.h"

#include "engine/scene/SceneObject.h"

namespace Zelmor {

void Crown::DoUpdate(bool /*isGameStarted*/) {
    childTransform->SetLocalEulerAngles(childTransform->LocalEulerAngles() + kUp * speed);
}

}  // namespace Zelmor
