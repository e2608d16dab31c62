#pragma once

#include "engine/scene/Resources.h"
#include "framework/values/GlobalValues.h"
#include "ui/panels/UIPanelContainer.h"

namespace Zelmor {

/// Base of the in-game, fever and level-end panels.
class UIPanelInterface : public TXBehaviour {
public:
    Ref<UIPanelContainer> container;

    static Ref<GlobalBool> IS_LEVEL_BONUS() { return Resources::Load<GlobalBool>("IS_LEVEL_BONUS"); }
};

}  // namespace Zelmor
