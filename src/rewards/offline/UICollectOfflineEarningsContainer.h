#pragma once

#include <optional>
#include <string_view>

#include "engine/core/PerRun.h"
#include "engine/device/DateTime.h"
#include "engine/scene/Routine.h"
#include "framework/events/TXGameEvent.h"
#include "framework/values/GlobalValues.h"
#include "ui/panels/UIPanelContainer.h"

namespace Zelmor {

class Image;
class Text;
class UIButtonClaim;

/// Pays for the hours that the game was closed, at the rate that the offline-earnings upgrade sets: once a run, at
/// the first level, when that comes to 2 coins or more. A video pays five times as much.
class UICollectOfflineEarningsContainer : public UIPanelContainer {
public:
    static constexpr std::string_view LAST_OPEN_TIME = "LAST_OPEN_TIME";
    static constexpr std::string_view kFirstTimeKey = "OfflineEarningsUpgradeButton_FIRST_TIME";
    static constexpr int kVideoMultiplier = 5;
    static constexpr double minTime = 3600;  // seconds
    static constexpr double maxTime = 172800;
    /// The payment was considered in this run.
    static inline PerRun<bool> aleadyChecked;
    /// Since when the game has been open and the stored date not moved on for it. Empty until the run's payment has
    /// been considered. An offer that waits keeps the closed time that it counted, and adds none of the open time.
    static inline PerRun<std::optional<DateTime>> openSince;

    Ref<SceneObject> container;
    Ref<GlobalInt> totalCoinsEarned;
    Ref<GlobalInt> spendTimeInSeconds;
    Ref<Image> rewardIcon;
    Ref<Image> imageRadialRayon;
    Ref<UIButtonClaim> claimBtn;
    Ref<UIButtonClaim> claimRvBtn;
    Ref<Text> textCountCoins;
    Ref<SceneObject> targetUICoin;
    Ref<TXGameEvent> OnUpdateCoinEvent;
    /// Coins an hour.
    Ref<GlobalFloat> VALUE_TO_USE;

    bool isAwake = false;
    bool wasFirstLaunch = false;

    /// Moves the stored date an hour back, for testing by hand.
    static void Add1Hour();

    void OnCreated() override;
    /// Only the time that the game is closed pays, so at each pause, and so at a quit, the stored date moves on by the
    /// time that the game was open.
    void OnPauseChanged(bool isPaused) override;
    void Hide() override;

    void OnGameManagerHasStarted();
    void OnClickedClaim();
    void OnClickedClaimX5();

private:
    static void StoreNow();
    void HideAtFirst() const;
    void GetOfflineEarnings();
    void OfferCoins(int coins);
    void ShowClaimButtons() const;
    void DisableAllButtons() const;
    void StopRays() const;
    void OnRvSuccess(bool success);
    Routine WaitForMainSceneLoaded();
    void DOAnimCoinsUI();
    void CloseRewardedPannel();

    DateTime _lastOpenedTime;
};

}  // namespace Zelmor
