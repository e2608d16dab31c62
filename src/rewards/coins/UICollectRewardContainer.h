#pragma once

#include "framework/events/TXGameEvent.h"
#include "framework/values/GlobalValues.h"
#include "ui/panels/UIPanelContainer.h"

namespace Zelmor {

class Image;
class Text;
class UIButtonClaim;

/// Offers a won level's coins: once, or five times over for a video. Either way they fly to the counter, and then the
/// chest room opens or the next level is asked for.
class UICollectRewardContainer : public UIPanelContainer {
public:
    static constexpr int kVideoMultiplier = 5;

    /// Of the refusal, in seconds.
    Ref<GlobalFloat> noThanksFadeDuration;
    Ref<GlobalFloat> noThanksFadeDelay;
    /// Its listener multiplies the level's coins.
    Ref<TXGameEventInt> onClickedClaimCoin;
    Ref<TXGameEvent> onClickedNextLevelButton;
    /// Raised for each number that the count-up shows. Its listeners must not count coins.
    Ref<TXGameEvent> onCollectCoin;
    Ref<Image> rewardIcon;
    Ref<Image> imageRadialRayon;
    Ref<CanvasGroup> noThanksBtn;
    Ref<UIButtonClaim> claimBtn;
    Ref<UIButtonClaim> claimRvBtn;
    Ref<Text> textCountCoins;
    Ref<SceneObject> targetUICoin;

    using UIPanelContainer::Show;
    void Show() override;
    void Hide() override;
    void OnDisable() override;

    void OnClickedClaim();
    void OnClickedNoThanks() { OnClickedClaim(); }
    void OnClickedClaimX5();

private:
    void PopIn() const;
    Routine WriteCountSoon() const;
    void OfferPlainClaim();
    void ONRvAvailable(bool loaded);
    void FadeInRefusal() const;
    void StopWaitingForVideo();
    void DisableAllButtons();
    void OnRvSuccess(bool success);
    Routine COAnimtext(int count);
    void DOAnimCoinsUI();
    void LoadNextLevel() const;
};

}  // namespace Zelmor
