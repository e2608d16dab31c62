/*
 * Moves a body's centre of mass to the set point, at creation or on a later `Init`.
 */
#include "race/hazards/ChangeCenterOfMass.h"

#include "engine/physics/Rigidbody.h"

namespace Zelmor {

void ChangeCenterOfMass::Init(const Ref<Rigidbody>& body) {
    if (!body) return;
    rigidbody = body;
    rigidbody->SetCenterOfMass(newCenterOfMass);
}

}  // namespace Zelmor
