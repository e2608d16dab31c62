#include "content/progression/Progression.h"

#include "content/menus/Screens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/World.h"
#include "rewards/offline/UICollectOfflineEarningsContainer.h"
#include "rewards/timed_events/TemporaryEventsView.h"

namespace Zelmor {

void AddProgression() {
    const auto layer = AddStartScreenLayer({}, "Progression Buttons");
    AddUpgradeButtons(layer);
    AddQuests(layer);
    std::vector<Ref<CanvasGroup>> earlierPopups{AddOfflineEarningsPopup({})->canvasGroup};
    // The timed events' banner lasts for the run.
    if (const auto banner = World::FindFirst<TemporaryEventsView>()) {
        earlierPopups.push_back(banner->VisualParentDock->GetComponent<CanvasGroup>());
    }
    AddDailyGifts(std::move(earlierPopups));
}

}  // namespace Zelmor
