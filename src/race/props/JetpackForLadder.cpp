/*
 * Switches both flames together, and leaves them alone when they are already in the state asked
 * for.
 */
#include "race/props/JetpackForLadder.h"

#include "engine/scene/SceneObject.h"

namespace Zelmor {

void JetpackForLadder::SetBurning(bool burning) {
    if (std::exchange(active, burning) == burning) return;
    particlesLeft->SetActive(burning);
    particlesRight->SetActive(burning);
}

}  // namespace Zelmor
