/*
 * A press starts a countdown that, if it runs out, sets the flag, destroys the root objects and
 * loads the first scene.
 */
#include "framework/device/AspectRatioUtilityTrigger.h"

#include "engine/scene/World.h"
#include "framework/flow/TXSceneManager.h"
#include "framework/utilities/SUtil.h"

namespace Zelmor {
namespace {

constexpr float kHoldSeconds = 5;

Routine RestartAfterHold() {
    co_await RealSeconds(kHoldSeconds);
    *SUtil::enableAspectRatioUtility = true;
    for (const Ref<SceneObject>& root : World::Roots()) Destroy(root);
    TXSceneManager::LoadFirstScene();
}

}  // namespace

void AspectRatioUtilityTrigger::OnSelectStart() {
    // Without this, an earlier wait still running could restart the game as well.
    hold.Stop();
    hold = StartRoutine(RestartAfterHold());
}

}  // namespace Zelmor
