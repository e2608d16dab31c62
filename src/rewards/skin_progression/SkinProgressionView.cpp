/*
 * Moves the progression bar after a won level and, once it is full, hands its skin to a popup that
 * trades it for a video. Refresh advances the saved step itself, so each call counts as one level.
 * On a full bar, Complete blocks the panel, plays the effects, pays the coins and raises the event
 * with the skin. ShowSkinToBuy then opens the offer, and both claiming and refusing end in
 * LoadNextLevel and Leave.
 */
#include "rewards/skin_progression/SkinProgressionView.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/tween/Tween.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/services/OfferAnalytics.h"
#include "framework/services/TXQuennet.h"
#include "items/currencies/PendingCredit.h"
#include "items/skins/Skin.h"
#include "items/skins/SkinManager.h"
#include "publisher/Publisher.h"
#include "rewards/chest_room/ChestRoomKeysManager.h"
#include "rewards/coins/RewardManager.h"
#include "rewards/skin_progression/SkinProgressionManager.h"
#include "shop/Shop.h"
#include "shop/cells/RotateObject.h"

namespace Zelmor {
namespace {

constexpr float kFillDelay = 0.5F;  // seconds, like the rest
constexpr float kFillTime = 0.5F;
constexpr float kOfferEntry = 0.3F;
constexpr float kOfferStart = -3000;  // canvas units off the left edge
constexpr float kLeaveAfterVideo = 2;
constexpr float kLeaveAfterRefusal = 0.1F;

/// The bar shows a little more than it has at the start and rounds towards the quarters.
float Shown(float value) {
    // In steps of a tenth, 0.1 shows as 0.2, 0.2 as 0.25, 0.8 as 0.75 and 0.9 as 0.8; 0.3 to 0.7
    // and a full 1 stay as they are.
    if (value < 1 && value >= 0.85F) return 0.8F;
    if (value >= 0.75F && value < 0.85F) return 0.75F;
    if (value < 0.15F) return 0.2F;
    if (value < 0.25F) return 0.25F;
    return value;
}

}  // namespace

void SkinProgressionView::Refresh() {
    // An earlier full bar may have left the buttons hidden.
    ButtonsDock->SetActive(true);
    const Ref<Skin> next = SkinProgressionManager::GetNextSkin();
    if (!next) {
        Root->SetActive(false);
        return;
    }
    FX->SetActive(false);
    for (const Ref<Image>& image : SkinImages) image->sprite = next->icon;
    Root->SetActive(true);

    // Has to be read before DoProgress, which overwrites the saved step.
    const float old = SkinProgressionManager::ProgressPercent();
    SkinProgressionManager::DoProgress();
    const int step = SkinProgressionManager::Step();
    // Step 0 straight after a move means that the counter has wrapped, so the bar is full and not
    // empty.
    const float now = step == 0 ? 1 : SkinProgressionManager::ProgressPercent();

    WriteProgress(old);
    ProgressImage->SetFillAmount(0);
    // The bar fills from 0 to the rounded share, while the text counts between the exact ones, say
    // from 30% to 40%.
    CanvasTween::FillAmount(ProgressImage, Shown(now), kFillTime).Delay(kFillDelay);
    _tweenProgress = 0;
    Tween::Value(0, 1, kFillTime,
                 Bind(this,
                      [this, old, now](float position) {
                          _tweenProgress = position;
                          WriteProgress(old + (now - old) * position);
                      }))
        .Delay(kFillDelay);
    if (now >= 1) Complete(next);
}

void SkinProgressionView::Stand() {
    ButtonsDock->SetActive(true);
    Root->SetActive(false);
}

void SkinProgressionView::WriteProgress(float value) const {
    // The small addend makes up for float rounding: 29.99999 still reads as 30% and not 29%.
    Text->SetText(fmt::format("{}%", static_cast<int>(std::floor(value * 100 + 1e-4F))));
}

void SkinProgressionView::Complete(const Ref<Skin>& skin) {
    ButtonsDock->SetActive(false);
    ParentGroup->interactable = false;
    // The coins are taken now but paid only when the sequence completes, just before the skin is
    // announced.
    const PendingCredit coins = RewardManager::TakeLevelCoins();
    // Captures copies and not the view, so the late call reads none of its members.
    const auto offer = [event = OnSkinProgressionReadyEvent, skin, coins] {
        coins.PayNow();
        RewardManager::ForceCoinsEarned(0);
        if (event) event->Raise(skin);
    };
    // The effects start at 1 s and the fade runs from 2 to 2.3 s, which is when the offer goes
    // out.
    Tween::Sequence()
        .InsertCall(1, Bind(FX, &SceneObject::SetActive, true))
        .Insert(1, Tween::PunchScale(SkinDock, Vector3(0.1F), 0.5F, 10, 1))
        .Insert(2, CanvasTween::Fade(ParentGroup, 0, 0.3F))
        .OnComplete(offer);
}

void SkinRVUnlockPopup::OnCreated() {
    Root->SetActive(false);
}

void SkinRVUnlockPopup::ShowSkinToBuy(const Ref<Skin>& skin) {
    OfferAnalytics::VideoOffered("SkinProgression");
    Publisher::ReportRewardedVideoButtonShown("Skin unlock");
    iconSkinImage->sprite = skin->icon;
    NoThanksButton->SetActive(false);
    _currentSkin = skin;
    if (Rotation) Rotation->SetEnabled(true);
    _loading = false;
    // Only x is moved off screen, so the dock slides in at its own height.
    Vector3 start = SkinDock->LocalPosition();
    start.x = kOfferStart;
    SkinDock->SetLocalPosition(start);
    Root->SetActive(true);
    Tween::LocalMove(SkinDock, Axis::X, 0, kOfferEntry).Ease(Easing::OutBack);
    Tween::DelayedCall(kRefusalDelay, Bind(this,
                                           [this] {
                                               // A claim that succeeds within the three seconds has
                                               // set _loading, and the refusal must not turn up
                                               // after it.
                                               if (!_loading) NoThanksButton->SetActive(true);
                                           }))
        .Unscaled();
}

void SkinRVUnlockPopup::OnClaimClicked() {
    if (_loading) return;
    TXQuennet::ShowRewardedVideo(Bind(this, &SkinRVUnlockPopup::OnRvSuccess), "SkinProgression");
}

void SkinRVUnlockPopup::OnRvSuccess(bool watched) {
    // Without a watched video the popup stays as it is, and the claim can be tried again.
    if (!watched || !_currentSkin) return;
    OfferAnalytics::VideoWatched("Skin_Progression");
    OfferAnalytics::Transaction("Skin", "RVProgression", Shop::SkinCollected());
    if (Rotation) {
        Rotation->SetEnabled(false);
        Tween::LocalRotate(Rotation->Owner(), kZero, kOfferEntry);
    }
    HapticHelper::MediumImpact();
    _currentSkin->Collect(1);
    if (const auto skins = SkinManager::Instance()) skins->Wear(*_currentSkin);
    if (const auto shop = Shop::Instance()) {
        shop->UpdateSelectedSkins(_currentSkin);
        shop->UpdateShop();
    }
    // Hidden at once here, two seconds before Leave; after a refusal Root stays up until Leave
    // hides it.
    Root->SetActive(false);
    LoadNextLevel(kLeaveAfterVideo);
}

void SkinRVUnlockPopup::OnNoThanksClicked() {
    if (_loading) return;
    if (Rotation) Rotation->SetEnabled(false);
    LoadNextLevel(kLeaveAfterRefusal);
}

void SkinRVUnlockPopup::LoadNextLevel(float delay) {
    // Set before the wait, so that clicks during the delay cannot start a second departure.
    _loading = true;
    Tween::DelayedCall(delay, Bind(this, &SkinRVUnlockPopup::Leave)).Unscaled();
}

void SkinRVUnlockPopup::Leave() const {
    Root->SetActive(false);
    // Without a keys manager there is no chest room, and the next level follows.
    const auto keys = ChestRoomKeysManager::Instance();
    // An opened chest room takes over from here, so the next level is not requested as well.
    if (keys && keys->TryOpenChestRoom()) return;
    onClickedNextLevelButton->Raise();
}

}  // namespace Zelmor
