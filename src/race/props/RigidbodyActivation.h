#pragma once

#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

class Rigidbody;

enum class HAPTIC_STRENGTH { NONE, SELECTION, LIGHT, MEDIUM, HEAVY };

/// A prop that stands frozen until a racer, debris or a loose obstacle touches it; then its pieces go their own ways.
class RigidbodyActivation : public Component {
public:
    Ref<Rigidbody> rigidbody;  // holds the whole prop; any body below it marks a piece
    HAPTIC_STRENGTH hapticStrength = HAPTIC_STRENGTH::NONE;
    bool isPlayer = false;    // whether the haptic plays when no racer sets it off
    LayerMask changeLayerTo;  // for the pieces

    bool IsActive() const { return isActive; }

    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool IsSetOffBy(const Collider& other) const;
    Routine Collapse();
    void PlayHaptic() const;

    std::vector<Ref<Collider>> colliderList;
    std::vector<Ref<SceneObject>> pieces;
    bool isActive = false;
};

}  // namespace Zelmor
