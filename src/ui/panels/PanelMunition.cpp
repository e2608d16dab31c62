/*
 * Shows the munition left as active items taken from a pool. OnCreated fills the pool once, Init
 * activates as many items as asked for, and each use switches off the front one. The current list
 * refers to pooled items, so dropping one from it destroys nothing and a later Init can use it
 * again.
 */
#include "ui/panels/PanelMunition.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/core/Log.h"
#include "framework/utilities/SUtil.h"

namespace Zelmor {
namespace {

constexpr float kFadeDuration = 0.5F;

}  // namespace

void PanelMunition::OnCreated() {
    canvasGroup->alpha = 0;
    if (!settings->usePanelMunition) {
        Destroy(Owner());
        return;
    }
    while (Count(listMunitionPooled) < settings->poolCount) {
        listMunitionPooled.push_back(Instantiate(settings->itemTemplate, {.parent = Owner()}));
    }
    Reset();
}

void PanelMunition::Init(int count) {
    Reset();
    const auto first = listMunitionPooled.begin();
    // The clamp keeps the range inside the pool: with 10 pooled items, a count of 12 gives 10 and
    // a count of -1 gives none.
    listMunitionCurrent.assign(first, first + Clamp(count, 0, Count(listMunitionPooled)));
    for (const auto& item : listMunitionCurrent) item->Owner().SetActive(true);
}

void PanelMunition::Reset() {
    for (const auto& item : listMunitionPooled) item->Owner().SetActive(false);
    listMunitionCurrent.clear();
}

void PanelMunition::DOUseOneMunition() {
    if (!canUseMunition()) return;
    listMunitionCurrent.front()->Owner().SetActive(false);
    listMunitionCurrent.erase(listMunitionCurrent.begin());
    // Asking again after the removal raises the event on the use that spends the last munition,
    // not on later attempts.
    if (!canUseMunition()) panelMunitionEmptyEvent->Raise();
}

void PanelMunition::OnGridStepCompleted(bool /*isPerfect*/) const {
    Log::Info("TODO");
}

void PanelMunition::OnGameStarted(bool isStarted) const {
    if (!isStarted) return;
    Tween::Kill(canvasGroup);
    canvasGroup->alpha = 0;
    CanvasTween::Fade(canvasGroup, 1, kFadeDuration);
    for (int index = 0; index < Count(listMunitionCurrent); ++index) {
        // The items pop up one after another, starting at 0, 0.1 and 0.2 seconds. Init has to run
        // before this, since only current items are animated.
        SUtil::SetAndDoScale(listMunitionCurrent[index]->Owner(), 0, 1, 0.25F).Delay(static_cast<float>(index) * 0.1F);
    }
}

void PanelMunition::OnLevelCompleted(int /*level*/, bool /*success*/, int /*score*/) const {
    // A fade-in that is still running would work against the fade-out.
    Tween::Kill(canvasGroup);
    CanvasTween::Fade(canvasGroup, 0, kFadeDuration);
}

}  // namespace Zelmor
