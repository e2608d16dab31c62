#pragma once

#include "engine/input/Finger.h"
#include "engine/scene/Component.h"

namespace Zelmor {

/// Shatters when a finger comes down on its collider.
class Structure : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShatterIfHit(Finger finger);
};

/// Shows a flat cross, 30 units wide, with a square hole.
class TriangulationTest : public Component {
public:
    void StartStep() override;
};

}  // namespace Zelmor
