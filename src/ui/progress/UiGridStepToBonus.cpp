/*
 * Lays out the row of dots that leads to a bonus level and writes the level's place in the round
 * to a shared value. `Setup` recomputes the row from the current level, so it can run repeatedly.
 * The row shows when the game manager starts and hides when the race does.
 */
#include "ui/progress/UiGridStepToBonus.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/text/Unicode.h"
#include "framework/services/TXLocalizationManager.h"
#include "framework/values/CurrentLevel.h"
#include "ui/progress/UIProgression.h"
#include "ui/settings/ProgressSettings.h"

namespace Zelmor {

void UiGridStepToBonus::OnCreated() {
    if (GridBonusSettings::showGridBonus()) {
        Setup();
    } else {
        Destroy(Owner());
    }
}

void UiGridStepToBonus::StartStep() {
    textBonus->SetText(TXLocalizationManager::Translate(MenuManagerSettings::instance->bandeauBonusText));
}

void UiGridStepToBonus::Setup() const {
    // Also keeps the remainder below from dividing by zero.
    if (totalSteps->value <= 0) return;
    // With rounds of 5, level 12 is step 2 and level 10 is step 0, the bonus level.
    const int step = CurrentLevel::Get() % totalSteps->value;
    currentStep->value = step;
    textLevel->SetText(ToUpperCase(UIProgression::LevelTitle(CurrentLevel::Get())));
    textLevel->Owner().SetActive(step != 0);
    for (int index = 0; index < Count(list); ++index) SetupDot(index, step);
}

void UiGridStepToBonus::OnGameManagerStarted() const {
    containerBar->SetActive(true);
    containerBar->SetLocalScale(1);
    Setup();
    if (textScore) textScore->Owner().SetActive(false);
}

void UiGridStepToBonus::OnGameHasStarted(bool isStarted) const {
    if (isStarted) containerBar->SetActive(false);
}

void UiGridStepToBonus::SetupDot(int index, int step) const {
    const GridBonusSettings& colors = *GridBonusSettings::instance;
    const UIGridStepToBonusElement& dot = *list[index];
    const bool isBonus = index == Count(list) - 1;
    // Dots count from 0 and steps from 1: at step 3, dots 0 and 1 are validated and dot 2 is
    // current. At step 0 no dot matches, and the last one is enlarged instead.
    const bool isCurrent = index == step - 1;
    dot.outline->color = colors.colorOutlines;
    dot.inner->color = isBonus ? colors.colorLastIcon : colors.colorInner;
    dot.imageIconBonus->Owner().SetActive(isBonus);
    dot.textBonus->Owner().SetActive(isBonus);
    dot.iconValidatedLevel->Owner().SetActive(index < step - 1);
    dot.iconCurrentPosition->Owner().SetActive(isCurrent);
    dot.Owner().SetLocalScale(isCurrent || (isBonus && step == 0) ? 1.3F : 0.9F);
}

}  // namespace Zelmor
