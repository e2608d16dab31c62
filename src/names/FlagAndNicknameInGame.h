#pragma once

#include <string>

#include "framework/pooling/PooledTemplateBehaviour.h"

namespace Zelmor {

class FlagsSO;
class Text;

/// A flag and a name that float above a racer.
class FlagAndNicknameInGame : public PooledTemplateBehaviour {
public:
    Ref<FlagsSO> _flags;
    Ref<Text> nicknameText;

    /// Draws a new name and country.
    Ref<FlagAndNicknameInGame> INIT(const Ref<SceneObject>& newTarget);
    /// Keeps the name and the country.
    void Follow(const Ref<SceneObject>& newTarget) { target = newTarget; }
    void ONUpdate();
    void OnDespawned() override { isSpawned = false; }

private:
    std::string DrawCountry() const;

    Ref<SceneObject> target;
    bool isSpawned = false;
};

}  // namespace Zelmor
