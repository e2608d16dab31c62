#pragma once

#include "framework/settings/SOSingleton.h"
#include "framework/values/GlobalPlayerPrefs.h"

namespace Zelmor {

/// The level that the player is at, from 1. It is kept in the stored settings.
class CurrentLevel : public SOSingleton<CurrentLevel> {
public:
    Ref<GlobalPlayerPrefsInt> m_currentLevel;

    static int Get() { return instance->currentLevel(); }

    /// A stored level below 1 is repaired.
    int currentLevel() const;
    void SetCurrentLevel(int level) const;
    void DOReset() const;
};

}  // namespace Zelmor
