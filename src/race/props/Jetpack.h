#pragma once

#include "curves/bezier/BezierPoint.h"
#include "framework/components/TXBehaviour.h"

namespace Zelmor {

class PlayerBase;

/// Marks where a jetpack sets its rider down: on the track's nearest point.
class JetpackArrival : public TemplateBehaviour {
public:
    void StartStep() override;
};

/// A pad that flies the first racer to touch it over a stretch of its level's track.
class Jetpack : public TemplateBehaviour {
public:
    Ref<JetpackArrival> arrival;
    Ref<SceneObject> jetpackObject;

    void OnCreated() override;
    void StartStep() override;
    void OnTriggerEnter(Collider& other) override;

    /// From where the racer is, through `crest`, to the arrival point.
    static void StartJetpack(PlayerBase& player, Vector3 crest, const BezierPoint& arrivalBezierPoint);

private:
    bool hasStarted = false;
};

}  // namespace Zelmor
