#pragma once

#include "engine/core/PerRun.h"
#include "framework/events/TXGameEvent.h"
#include "rewards/chest_room/ChestRoomVisit.h"
#include "rewards/modules/RVModule.h"

namespace Zelmor {

class Chest;
class ChestArea;
class Image;
class KeyArea;

/// The picture of the prize to aim for.
class BestRewardArea : public Component {
public:
    Ref<Image> image;

    void SetUp(SpritePtr sprite) const;
};

/// A grid of chests, each of which a key opens. A video gives new keys, and leaving goes on to the next level. A room
/// paid for with keys that the game left before its end shows again with the keys and chests it still had.
class ChestRoom : public RVModule {
public:
    /// Passes an animation's event on to responses of the scene's choosing.
    class AnimationEventTrigger : public Component {
    public:
        Event<> triggeredEvent;

        void AnimationTriggered() { triggeredEvent.Invoke(); }
    };

    /// The button group for when every chest is open.
    static constexpr std::string_view kContinueButtons = "ButtonContinue";

    /// How a chest tells the room that is shown that it was tapped, that it is open, and that its content has appeared.
    static inline PerRun<Event<Ref<Chest>>> OnUseKey;
    static inline PerRun<Event<>> OnAskForReward;
    static inline PerRun<Event<>> OnTriggerItemAnimator;

    ChestRoom() : RVModule("ChestRoom") {}

    int keysNumber = 3;  // at first, and for each video
    int chestsNumber = 9;
    Ref<ChestArea> chestArea;
    Ref<KeyArea> keyArea;
    Ref<BestRewardArea> bestRewardArea;
    Ref<TXGameEvent> onClickedNextLevelButton;

    void OnDisable() override;

    void OnShow() override;
    void OnHide() override;
    void Play() override;
    void Complete() override;

protected:
    void OnRVCompleted() override;

private:
    void UseAKey(const Ref<Chest>& chest);
    void KeepVisit() const;
    bool IsTooSoonForBestReward();
    void UseItemAnimator();
    void RewardCollected();

    Ref<Chest> actualChest;  // the one being opened
    bool canUse = false;
    ChestRoomVisit visit;
    bool isPaidFor = false;  // by keys, rather than opened for show
};

/// Opens the chest room without keys.
class Demo_ChestRoomButton : public Component {
public:
    void ShowChestRoom() const;
};

}  // namespace Zelmor
