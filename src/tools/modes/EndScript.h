#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class Rigidbody;

namespace Astrivel {

/// A chequered finish line of unit cubes, 101 along x and 3 deep, that bursts apart.
class EndScript : public Component {
public:
    MaterialPtr cubeWhite;
    MaterialPtr cubeBlack;
    std::vector<Ref<Rigidbody>> list;

    /// Lays a band, while the scene is authored. An earlier one stays, but no longer explodes.
    void DOIT();
    /// Throws the cubes up, along +x and away from the player.
    void DOExplosion(Vector3 positionPlayer) const;
};

}  // namespace Astrivel
}  // namespace Zelmor
