#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

/// A token that vanishes when a racer runs through it. It pays nothing.
class Coin : public Component {
public:
    Tween tween;  // whatever animates it

    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override { tween.Kill(); }
};

}  // namespace Zelmor
