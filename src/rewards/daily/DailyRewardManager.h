#pragma once

#include <string_view>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/device/DateTime.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "framework/components/SingletonBehaviour.h"
#include "framework/events/TXGameEvent.h"

namespace Zelmor {

enum class RewardType { Gold, Skin };

struct DailyReward {
    RewardType Type = RewardType::Gold;
    /// Coins, for gold.
    int Quantity = 0;
};

/// The calendar of gifts, one a day.
class DailyRewardDatas : public Asset {
public:
    /// Starts again at the first day after the last.
    bool m_Loop = false;
    std::vector<DailyReward> Rewards;
};

/// One gift a day, from the local midnight after the last claim. Nothing is offered on the day of install.
class DailyRewardManager : public Component {
public:
    static constexpr std::string_view LAST_DAILY_REWARD_DATE = "Marrowby_Last_Daily_reward_Date";
    static constexpr std::string_view CURRENT_DAILY_INDEX = "Marrowby_CurrentDailyIndex";

    Ref<DailyRewardDatas> RewardsData;
    Ref<TXGameEvent> OnDailyRewardReadyEvent;

    /// The newest manager.
    static Ref<DailyRewardManager> Instance();
    /// Now, stored, when there is no date to read.
    static DateTime LastCollectDate();
    static void SetLastCollectDate(DateTime date);
    static int CurrentDailyIndex();
    static void SetCurrentDailyIndex(int index);

    void OnCreated() override;
    void StartStep() override;
    void OnDestroy() override;

    bool IsRewardAvailable() const;
    TimeSpan ElapsedTimeSinceLastCollect() const;
    void Claim();
    /// Flies the coins for show and credits them 1.5 s later.
    static void ShowReward(int amount);
    /// Gives and wears the next progression skin; with none left the day gives nothing.
    static void UnlockSkin();

private:
    static inline PerRun<Ref<DailyRewardManager>> _instance;
};

/// Where the coins of a daily gift fly from and to.
class DefaultMenuCoinUIAnimator : public SingletonBehaviour<DefaultMenuCoinUIAnimator> {
public:
    Ref<SceneObject> CoinsDestination;
    Ref<SceneObject> CoinsOrigin;

    void PlayDefaultCoinAnim(int amount) const;
};

}  // namespace Zelmor
