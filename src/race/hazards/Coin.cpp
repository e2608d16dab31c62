/*
 * Hides the coin on contact with the Player layer, and stops its tween first so that nothing goes
 * on animating a hidden object.
 */
#include "race/hazards/Coin.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/utilities/Layers.h"

namespace Zelmor {

void Coin::OnTriggerEnter(Collider& other) {
    if (other.Owner().Layer() != Layers::Player) return;
    tween.Kill();
    Owner().SetActive(false);
}

}  // namespace Zelmor
