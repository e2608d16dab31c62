#pragma once

#include "engine/scene/Asset.h"
#include "framework/components/TXBehaviour.h"

namespace Zelmor {

class LevelDatasSOBase : public Asset {};

/// Base of every level template.
class LevelInterface : public TemplateBehaviour {
public:
    Ref<LevelDatasSOBase> levelDatas;
    /// The level list writes these two on the template, so that its copies carry them.
    bool isBonusLevel = false;
    bool isTutoLevel = false;
};

}  // namespace Zelmor
