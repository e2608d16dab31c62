/*
 * Runs the game-independent part of the A/B set-up: it installs the test registry, settles the
 * flags from it and keeps the contre list off afterwards. Scene notices first drive
 * CheckRemoteABtest, which does nothing until remoteConfigDone is set. OnUpdateCohortCompleted has
 * to come last, since it announces the settled flags.
 */
#include "framework/ab_tests/ABTestHandlerInterface.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "framework/settings/LevelManagerInterface.h"
#include "publisher/Publisher.h"

namespace Zelmor {
namespace {

constexpr float kRemoteRecheckDelay = 1;

std::array<Event<int>*, 3> SceneNotices() {
    return {&Scenes::Loaded(), &Scenes::Unloaded(), &Scenes::ActiveChanged()};
}

}  // namespace

std::string ABTestHandlerInterface::GetPlayerTestGroup() {
    const std::vector<std::string> cohorts = Publisher::PlayerCohorts();
    return cohorts.empty() ? "" : cohorts.front();
}

const TXABTests::TestList& ABTestHandlerInterface::CONTREABTEST_LIST_TO_DISABLE() {
    return TXABTests::instance->ToDisableIfContreABTest;
}

void ABTestHandlerInterface::OnCreated() {
    *isInit = false;
    *remoteConfigDone = false;
    for (Event<int>* notice : SceneNotices()) notice->Add(this, &ABTestHandlerInterface::CheckRemoteABtest);
    if (!TXABTests::instance) abTests->Install();
}

void ABTestHandlerInterface::UpdateCohort() {
    abTests->INIT_AT_START(GetPlayerTestGroup());
}

void ABTestHandlerInterface::CheckRemoteABtest() {
    if (!*remoteConfigDone) return;
    // From here a one-second delayed call repeats the check, so the scene notices are dropped;
    // kept, they would start further chains of calls.
    for (Event<int>* notice : SceneNotices()) notice->Remove(this, &ABTestHandlerInterface::CheckRemoteABtest);
    Tween::DelayedCall(kRemoteRecheckDelay, Bind(this, &ABTestHandlerInterface::CheckRemoteABtest)).Unscaled();
    CheckContreABTest();
}

void ABTestHandlerInterface::CheckContreABTest() {
    if (CONTRE_ABTEST && CONTRE_ABTEST->value) SetAll(CONTREABTEST_LIST_TO_DISABLE(), false);
}

void ABTestHandlerInterface::InitLevelManager() {
    LevelManagerInterface::instance->INIT_LEVEL_MANAGER(LevelManagerInterface::levelPathDefault);
}

void ABTestHandlerInterface::OnUpdateCohortCompleted() {
    // Comes before the event, so its listeners find the level manager initialised.
    InitLevelManager();
    OnABTestInitialized->Raise();
    // While the contre switch is on, a listed flag switched on later goes off again at the next
    // scene load or change.
    Scenes::Loaded().Add(this, &ABTestHandlerInterface::CheckContreABTest);
    Scenes::ActiveChanged().Add(this, &ABTestHandlerInterface::CheckContreABTest);
}

}  // namespace Zelmor
