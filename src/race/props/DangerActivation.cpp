/*
 * Switches its object off at the start in the levels below 4, so level 3 hides it and level 4
 * keeps it, and in bonus levels.
 */
#include "race/props/DangerActivation.h"

#include "engine/scene/SceneObject.h"
#include "framework/values/CurrentLevel.h"
#include "race/GameManager.h"

namespace Zelmor {

void DangerActivation::StartStep() {
    constexpr int kFirstLevel = 4;
    if (CurrentLevel::Get() < kFirstLevel || GameManager::IS_LEVEL_BONUS()->value) Owner().SetActive(false);
}

}  // namespace Zelmor
