/*
 * Hands a joint to the simulation's joint list whenever it is enabled.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/simulation/Simulation.h"

namespace Zelmor {

void Joint::OnEnable() {
    Simulation::Get().joints.Add(*this);
}

}  // namespace Zelmor
