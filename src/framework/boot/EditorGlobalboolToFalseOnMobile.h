#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

/// Switches off the flags that are only for authoring, so that none can ship switched on.
class EditorGlobalboolToFalseOnMobile : public Component {
public:
    void OnCreated() override {
        for (const auto& flag : Resources::LoadAll<GlobalBool>("EDITOR GLOBAL BOOL")) flag->value = false;
    }
};

}  // namespace Zelmor
