#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Plain data for authoring tools.
namespace Zelmor {

struct MinMaxFloat {
    float min = 0;
    float max = 0;
};

enum class GIZMO_TYPE { SPHERE, WIRE_SPERE, CUBE, WIRE_CUBE, DISC, WIRE_DISC };

/// How a tool is to mark an object that has no looks of its own. The game does not draw it.
class GizmoObject : public Component {
public:
    GIZMO_TYPE gizmoType = GIZMO_TYPE::SPHERE;
    bool drawGizmoInPlayMode = false;
    bool hideGizmo = false;
    float radius = 0.2F;
    Vector3 cubeSize = kOne;
    Vector3 normal = kUp;
    Vector3 center = kZero;
    Color color = Color::Hex(0xFFEB04);

    bool IsCube() const { return gizmoType == GIZMO_TYPE::CUBE || gizmoType == GIZMO_TYPE::WIRE_CUBE; }
    bool IsDisc() const { return gizmoType == GIZMO_TYPE::DISC || gizmoType == GIZMO_TYPE::WIRE_DISC; }
    bool IsSphereLike() const { return !IsCube(); }
};

}  // namespace Zelmor
