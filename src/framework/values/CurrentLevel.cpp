/*
 * Keeps the player's level in one stored integer, which must be assigned before use.
 */
#include "framework/values/CurrentLevel.h"

#include "engine/storage/StoredSettings.h"

namespace Zelmor {

int CurrentLevel::currentLevel() const {
    const int stored = m_currentLevel->value();
    if (stored > 0) return stored;
    m_currentLevel->SetValue(1);
    StoredSettings::Save();
    return 1;
}

void CurrentLevel::SetCurrentLevel(int level) const {
    // An unchanged level causes no write. Unlike the repair and the reset, this path doesn't save.
    if (level != m_currentLevel->value()) m_currentLevel->SetValue(level);
}

void CurrentLevel::DOReset() const {
    m_currentLevel->SetDefaultValue(1);
    m_currentLevel->SetValue(1);
    StoredSettings::Save();
}

}  // namespace Zelmor
