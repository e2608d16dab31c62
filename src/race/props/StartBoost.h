#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

/// What a watched start video grants: the player sets off as if over a booster.
class StartBoost : public Component {
public:
    float BoostPower = 1;
    float BoostDuration = 2;  // seconds

    void OnVideoTaken() { isGranted = true; }
    void OnGameHasStarted(bool started);

private:
    bool isGranted = false;
};

}  // namespace Zelmor
