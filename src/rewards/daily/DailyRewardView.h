#pragma once

#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/Component.h"
#include "rewards/daily/DailyRewardManager.h"

namespace Zelmor {

class CanvasGroup;
class Image;
class Text;

/// One day of the calendar.
class DailyRewardUIGift : public Component {
public:
    /// Shakes today's gift.
    Ref<Component> ShakingAnim;
    Ref<Image> SpriteImage;
    Ref<Text> DayText;
    SpritePtr ClosedDefaultGift;
    SpritePtr ClosedRareGift;
    SpritePtr OpenedGift;
    Ref<SceneObject> OpenFX;
    Ref<SceneObject> OpenCoin;
    Ref<Text> OpenCoinText;
    Ref<Image> OpenSkin;

    void Init(bool isRare, int dayIndex, int currentDay, const DailyReward& reward);
    void PlayAnim() const;
};

/// The calendar, shown when a gift is ready, with one claim.
class DailyRewardView : public Component {
public:
    Ref<DailyRewardUIGift> GiftTemplate;
    Ref<SceneObject> GridParent;
    Ref<SceneObject> BestGiftParent;
    Ref<SceneObject> ViewRoot;
    Ref<SceneObject> OpenFX;
    /// It waits for these popups of the start screen to go, so that they come one at a time.
    std::vector<Ref<CanvasGroup>> waitFor;

    void OnCreated() override { Hide(); }

    void Show();
    void OnClaimClicked();
    void Hide() const { ViewRoot->SetActive(false); }

private:
    Routine ShowWhenAlone();
    bool OthersShow() const;
    void Build();

    Ref<DailyRewardUIGift> _currentGift;
    std::vector<Ref<DailyRewardUIGift>> _gifts;
    bool _claimed = false;
};

}  // namespace Zelmor
