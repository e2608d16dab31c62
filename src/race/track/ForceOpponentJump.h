#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

class BoxCollider;

/// Makes an opponent climb for as long as it is inside: it cannot see a gap as it sees a wall.
class ForceOpponentJump : public Component {
public:
    Ref<BoxCollider> collider;  // the first one below, if not given
    bool forceJump = false;     // otherwise it is there in two races out of three

    void OnCreated() override;
    void OnTriggerStay(Collider& other) override;

private:
    bool collide = false;
};

}  // namespace Zelmor
