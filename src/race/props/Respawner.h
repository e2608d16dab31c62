#pragma once

#include "race/racers/PlayerBase.h"

namespace Zelmor {

/// A zone that kills any racer in it.
class Respawner : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        if (const auto racer = PlayerBase::Of(other)) racer->PrepareGameOver("killed");
    }
};

}  // namespace Zelmor
