#pragma once

#include <string>
#include <vector>

#include "framework/meta_analytics/AnalyticsBehaviour.h"
#include "items/currencies/PendingCredit.h"
#include "items/packs/Pack.h"
#include "rewards/modules/RewardPicker.h"

namespace Zelmor {

class ButtonHub;
class ItemAnimationData;
class ItemClaimer;
class ItemParticlesAnimation;
class Skin;

enum class RVModuleState { Idle, Playing, Complete, Hidden };

/// A reward screen, shown by the `RVWrapper`: it draws a pack, hands it out, and offers more for a video.
class RVModule : public AnalyticsBehaviour, public IMetaCollectorAnalytics, public IMetaRVAnalytics {
public:
    /// The button group of the video offer.
    static constexpr std::string_view kOfferButtons = "ButtonRV";

    Ref<RewardPickerData> data;
    Ref<RewardPickerOverrides> overrides;  // optional
    Ref<ItemClaimer> itemClaimer;
    Ref<ButtonHub> buttonHub;
    /// For the wrapper's burst of item pictures.
    Ref<ItemAnimationData> itemAnimation;
    Ref<SceneObject> animationSource;
    Ref<SceneObject> animationDestination;
    float animationQuantityRatio = 1;  // pictures to a unit of the item
    /// How many times the pack the player has in all after a video.
    int rewardMultiplier = 3;
    float onHideDelay = 0.3F;  // seconds, after a video that failed

    Event<RVModuleState> StateChanged;
    /// The coins have been paid, or the skin claimed.
    Event<> OnRewardCollected;

    const std::string& ClassName() const { return className; }
    /// A key of the file store that is this class's own. Players' saves depend on it.
    std::string CounterKey(std::string_view counter) const;
    RVModuleState State() const { return state; }
    RewardPicker& Picker() { return rewardPicker; }
    /// The packs that the last `Play` drew.
    const std::vector<int>& PickedRewards() const { return rewardsId; }
    RewardedVideoType RVType() const override { return rvType; }

    /// Its counters start here, before any show: a module that is hidden at once has its start step only when shown.
    void OnCreated() override;
    /// Pays at once whatever is still on its way.
    void OnDisable() override;

    virtual void OnShow();
    virtual void OnHide();
    /// Draws a pack, which is owed from then on: a show cut short before it hands the pack out still pays it.
    virtual void Play();
    virtual void Complete() { SetState(RVModuleState::Complete); }
    /// For the video button's result.
    void RVCompleted(bool completed);

protected:
    explicit RVModule(std::string className) : className(std::move(className)) {}

    virtual std::vector<int> Pick(int count, bool removePickedElement);
    virtual void OnRVCompleted() = 0;
    virtual void OnRVFailed() {}

    void SetState(RVModuleState newState);
    /// Looks up `pack` from the first of `rewardsId`.
    void DefineReward();
    /// Hands the pack out once for a multiplier of 1, and otherwise as often as it takes to make that many in all.
    void CollectReward(int multiplier);
    bool HoldsCurrency() const;
    void DisplayRVButton() const;
    void HideWithDelay(float seconds);

    std::vector<int> rewardsId;
    Ref<Pack> pack;
    std::vector<PackContent> receivedContents;

private:
    struct Overrides {
        int inclusion = kNoReward;
        std::vector<int> exclusions;
    };

    void ResetCounters() const;
    void HoldDrawnPack();
    Overrides UpdateOverrides() const;
    void CollectPackContent(PackContent content, int packId, PendingCredit credit);
    void GiveSkin(Skin& skin, const PendingCredit& credit);
    Routine PayCoins(int amount, PendingCredit credit);
    void OnSkinClaim();
    void OnItemGrouped(const ItemParticlesAnimation& picture);
    void OnGroupCompleted();
    void LeaveItemAnimator();

    std::string className;
    RewardPicker rewardPicker;
    RVModuleState state = RVModuleState::Idle;
    RewardedVideoType rvType = RewardedVideoType::Other;
    std::vector<PendingCredit> credits;
    std::vector<PendingCredit> drawnPack;  // one for each content of `pack`, from its draw until it is handed out
    int animationCount = 0;                // payments on their way
};

/// A module that pays one pack and, if there are coins in it, offers to multiply them for a video.
class MultiplyingModule : public RVModule {
public:
    void OnCreated() override;
    void Complete() override { CollectReward(1); }

protected:
    using RVModule::RVModule;

    void OnRVCompleted() override;

private:
    void RewardCollected();
};

/// Shows each of its objects only while a module is in that object's state.
class RVModuleListener : public Component {
public:
    struct DisplayPair {
        Ref<SceneObject> root;
        RVModuleState state;
    };

    Ref<RVModule> module;
    std::vector<DisplayPair> displayPairs;

    void StartStep() override;

protected:
    virtual void OnStateChange(RVModuleState state);
};

}  // namespace Zelmor
