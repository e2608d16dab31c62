#pragma once

#include "framework/events/TXGameEvent.h"

namespace Zelmor {

/// Reports each racer that crosses it, once.
class FinishingLine : public Component {
public:
    Ref<TXGameEventBool> enteringFinishLine;  // carries whether it is the player

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Zelmor
