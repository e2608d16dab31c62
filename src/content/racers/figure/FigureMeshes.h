#pragma once

#include "engine/geometry/Mesh.h"

namespace Zelmor {

/// The parts that all figures share, so that any number of them draw as one. Each has its origin at its joint.
struct FigureMeshes {
    FigureMeshes();

    static constexpr float kLimbLength = 0.22F;  // of each half
    static constexpr float kAnkleHeight = 0.1F;
    static inline const Vector3 kEyeLevel{0, 0.02F, 0};

    MeshPtr torso;  // these three take the suit's colour
    MeshPtr hood;
    MeshPtr limb;
    MeshPtr face;  // the skin's
    MeshPtr rim;   // the trim's
    MeshPtr stripe;
    MeshPtr tuft;
    MeshPtr collar;
    MeshPtr glove;
    MeshPtr shoe;
    MeshPtr eyes;  // these two bring their own
    MeshPtr smile;
};

}  // namespace Zelmor
