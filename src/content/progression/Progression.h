#pragma once

#include <vector>

#include "content/kit/Basics.h"
#include "framework/events/TXGameEvent.h"

namespace Zelmor {

class CanvasGroup;
class IncrementalPanelView;
class QuestsView;
class UICollectOfflineEarningsContainer;
class UICollectRewardContainer;
class UpgradeManager;

/// The game scene's upgrades, offline earnings and quests.
void AddProgression();

/// The area of upgrade buttons on the start screen.
Ref<UpgradeManager> AddUpgradeButtons(Kit::Parent parent);
Ref<UICollectOfflineEarningsContainer> AddOfflineEarningsPopup(Kit::Parent parent);
/// The quests, their screen, and the start screen's button into it.
void AddQuests(Kit::Parent buttonLayer);
/// The calendar of gifts, which waits for these popups to go.
void AddDailyGifts(std::vector<Ref<CanvasGroup>> waitFor);
/// The tabbed upgrade panel, with upgrades of its own.
Ref<IncrementalPanelView> AddIncrementalPanel(Kit::Parent parent, const Anchor& anchor);
/// The timed events, their banner and their countdowns; they last for the run.
void AddTimedEvents(Kit::Parent parent);
/// The game-over panel's button that skips the level for a video; it pops in when a video is ready.
Ref<SceneObject> AddSkipForVideo(Kit::Parent parent, const Anchor& anchor, const Ref<TXGameEvent>& skip);
/// The bar towards the next progression skin, on a level's claim popup.
void AddSkinProgressionBar(const Ref<UICollectRewardContainer>& popup);
/// Offers the skin of a full bar.
void AddSkinOffer(Kit::Parent parent);

}  // namespace Zelmor
