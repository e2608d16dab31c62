/*
 * Assembles the game scene's progression: a start-screen layer with the video offer, the upgrades
 * and the quests, then the popups. The offer and the boost it grants don't know each other; the
 * offer holds the startVideoTaken channel and the boost listens to it. Order matters at the end,
 * since the daily gifts are handed the canvas groups of the popups that go before them.
 */
#include "content/progression/Progression.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Buttons.h"
#include "content/kit/KitArt.h"
#include "content/menus/Screens.h"
#include "content/progression/ProgressionChannels.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/World.h"
#include "race/props/StartBoost.h"
#include "rewards/offline/UICollectOfflineEarningsContainer.h"
#include "rewards/shortcuts/StartRVButton.h"
#include "rewards/timed_events/TemporaryEventsView.h"

namespace Zelmor {

namespace {

struct StartOfferValues {
    StartOfferValues() { Create(taken, "Start Offer/Start RV Taken"); }

    Ref<GlobalBool> taken;
};

void AddStartOffer(Kit::Parent layer) {
    const auto object = Kit::AddNode(layer, "Start Offer", LeftColumnSlot(2));
    const auto offer = object->AddComponent<StartRVButton>();
    offer->GameHasStarted = Authored<SharedValues>().gameHasStarted;
    offer->StartRVTaken = Authored<StartOfferValues>().taken;
    offer->FS_INTERSTITIAL_SHOWN_COUNT = Authored<SharedValues>().interstitialCount;
    offer->OnStartRVTaken = Authored<ProgressionChannels>().startVideoTaken;
    // The component and its listeners stay on the outer object while what is seen hangs under this
    // node, so hiding the offer doesn't switch the component off. Root and RVDock are the same
    // node.
    offer->Root = Kit::AddNode(object, "Offer");
    offer->RVDock = offer->Root;
    Kit::AddRoundButton(
        offer->Root, "StartVideo",
        {.label = "BOOST", .anchor = Anchor::Fill(), .color = Theme::kVideo, .icon = Kit::Icons().video})
        .button->onClick.Add(offer, &StartRVButton::OnRvClicked);
    Listen(object, Authored<FlowChannels>().onGameManagerStarted).Add(offer, &StartRVButton::OnGameManagerStarted);
    Listen(object, Authored<FlowChannels>().abTestInitialized).Add(offer, &StartRVButton::OnABTesstInitialized);
}

/// The video's grant: a booster pad's push and trail at the start.
void AddStartBoost() {
    const auto boost = SceneObject::Create("Start Boost")->AddComponent<StartBoost>();
    Listen(boost->Owner(), Authored<ProgressionChannels>().startVideoTaken).Add(boost, &StartBoost::OnVideoTaken);
    // Taking the video and starting the game are separate events, so the boost is told of both.
    Listen(boost->Owner(), Authored<FlowChannels>().gameHasStartedEvent).Add(boost, &StartBoost::OnGameHasStarted);
}

}  // namespace

void AddProgression() {
    const auto layer = AddStartScreenLayer({}, "Progression Buttons");
    AddStartOffer(layer);
    AddStartBoost();
    AddUpgradeButtons(layer);
    AddQuests(layer);
    std::vector<Ref<CanvasGroup>> earlierPopups{AddOfflineEarningsPopup({})->canvasGroup};
    // The timed events' banner lasts for the run.
    if (const auto banner = World::FindFirst<TemporaryEventsView>()) {
        // Only a banner that already exists joins the list; without one, the gifts wait for the
        // offline earnings popup alone.
        earlierPopups.push_back(banner->VisualParentDock->GetComponent<CanvasGroup>());
    }
    AddDailyGifts(std::move(earlierPopups));
}

}  // namespace Zelmor
