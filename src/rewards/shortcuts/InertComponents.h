#pragma once

#include "engine/scene/Component.h"

// Components that scenes carry and that do nothing of their own.
namespace Zelmor {

class CoinButtonScript : public Component {
public:
    bool _activated = false;
    float yShift = -1;

    void OnTriggerEnter(Collider& /*other*/) override {}
};

class PlayerPhysicSelector : public Component {};

class DailyChallengeBase : public Component {};

class DailyChallengeManager : public Component {
public:
    void OnDrawInSameLevelDone() {}
};

}  // namespace Zelmor
