/*
 * Turns the player's progress into single steps for the panel when the menu uses the icon bar or
 * the grid.
 */
#include "ui/progress/StepFeeder.h"

#include "ui/panels/UIPanelInGame.h"
#include "ui/settings/MenuManagerSettings.h"

namespace Zelmor {
namespace {

bool IsNeeded() {
    return MenuManagerSettings::instance->IS_BAR_ICON() || MenuManagerSettings::instance->IS_GRID();
}

}  // namespace

void StepFeeder::Init(int currentLevel, int steps) {
    stepsFed = 0;
    panel->Init(currentLevel, IsNeeded() ? kSteps : steps);
}

void StepFeeder::OnUpdate(bool gameHasStarted) {
    if (!gameHasStarted || !IsNeeded()) return;
    // At progress 1 this is 9, not 10. The loop catches up when one update spans several steps.
    const int reached = std::min(ToInt(playerProgress->value * kSteps), kSteps - 1);
    for (; stepsFed < reached; ++stepsFed) panel->Increment();
}

}  // namespace Zelmor
