/*
 * Runs the offer as a chain of tweens and callbacks, guarded by `awaiting`. A yes leads to the
 * video, and a watched video to the optional tap and countdown; a no, an expired timer or a failed
 * video answers false. Taps and the timer count only in the state that awaits them, and the first
 * one accepted clears it. Deactivating the object goes through `HidePanels`, which stops the
 * tweens but keeps the caller's callback, so the offer can close while the video plays.
 */
#include "ui/continue_offer/ContinueScreen.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "framework/services/OfferAnalytics.h"
#include "framework/services/TXLocalizationManager.h"
#include "framework/services/TXQuennet.h"
#include "framework/utilities/SUtil.h"
#include "publisher/Publisher.h"

namespace Zelmor {
namespace {

constexpr const char* kVideoType = "ContinueScreen";
constexpr float kOpeningDuration = 0.6F;
constexpr float kTimeToChoose = 3;
constexpr float kDelayBeforeNo = 1.5F;
constexpr float kNoFadeDuration = 0.3F;
constexpr float kFilmTilt = 10;  // degrees
constexpr float kFilmSwing = 0.4F;
constexpr int kCountdownFrom = 3;
constexpr Vector3 kPulseScale{1.2F, 1.2F, 1};
constexpr float kPulseLeg = 0.3F;

void Rock(const Ref<SceneObject>& film) {
    // Starts at one end of the swing, so that the yoyo passes evenly through upright: 20 degrees
    // each way, 0.8 s there and back.
    film->SetLocalEulerAngles({0, 0, -kFilmTilt});
    Tween::LocalRotate(film, {0, 0, kFilmTilt}, kFilmSwing)
        .Ease(Easing::InOutQuad)
        .Loops(Tween::kEndless, Loop::Yoyo)
        .Unscaled();
}

}  // namespace

void ContinueScreen::ShowPopupContinue(std::function<void(bool)> onRewardedVideoSuccess) {
    onContinueScreenSuccess = std::move(onRewardedVideoSuccess);
    OfferAnalytics::VideoOffered(kVideoType);
    Publisher::IsRewardedVideoAvailable() ? OpenOffer() : DOCallBackRewardedVideo(false);
}

void ContinueScreen::OnCreated() {
    HidePanels();
    for (const auto& button : buttonYES) button->onClick.Add(this, &ContinueScreen::OnContinue);
    buttonNO->onClick.Add(this, &ContinueScreen::OnNo);
    buttonCountdown->onClick.Add(this, &ContinueScreen::OnClickedButtonCountDown);
}

void ContinueScreen::OnDisable() {
    HidePanels();
}

void ContinueScreen::OnDestroy() {
    Tween::KillAll();
}

void ContinueScreen::OpenOffer() {
    Owner().SetActive(true);
    // An offer that is already open gets no `OnDisable`, so its tweens are stopped here.
    HidePanels();
    // Must come after `HidePanels`, which resets it to `Nothing`.
    awaiting = Awaiting::Choice;
    Rock(imageFilm);
    imageCountDownPopUpContinue->SetFillAmount(0);
    SUtil::EnableCG(canvasGroupAskForContinue, 0, false, false);
    SUtil::SetAndDoScale(canvasGroupAskForContinue->Owner(), 0, 1, kOpeningDuration).Unscaled();
    CanvasTween::Fade(canvasGroupAskForContinue, 1, kOpeningDuration)
        .Ease(Easing::InOutBack)
        .Unscaled()
        .OnComplete(Bind(this, &ContinueScreen::OnOfferShown));
}

void ContinueScreen::OnOfferShown() {
    // Input and the timer start only once the opening fade of 0.6 s is over. The no button begins
    // to appear 2.1 s after opening, and silence becomes a no at 3.6 s.
    SUtil::EnableCG(canvasGroupAskForContinue);
    CanvasTween::Fade(buttonNoCanvasGroup, 1, kNoFadeDuration)
        .Delay(kDelayBeforeNo)
        .Unscaled()
        .OnStart([group = buttonNoCanvasGroup] { SUtil::EnableCG(group, 0); });
    CanvasTween::FillAmount(imageCountDownPopUpContinue, 1, kTimeToChoose)
        .Ease(Easing::Linear)
        .Unscaled()
        .OnComplete(Bind(this, &ContinueScreen::OnNo));
}

void ContinueScreen::OnContinue() {
    if (!Take(Awaiting::Choice)) return;
    // Stops the timer before the video starts. The callback stays stored for
    // `RewardedVideoCallback`.
    Desactivate();
    TXQuennet::ShowRewardedVideo(Bind(this, &ContinueScreen::RewardedVideoCallback), kVideoType);
}

void ContinueScreen::OnNo() {
    if (!Take(Awaiting::Choice)) return;
    Log::Info("ContinueScreen - NO was chosen");
    DOCallBackRewardedVideo(false);
}

void ContinueScreen::RewardedVideoCallback(bool success) {
    Log::Info("ContinueScreen - video watched = {}", success);
    if (!success || !showCountDown) return DOCallBackRewardedVideo(success);
    // `OnContinue` switched the object off, so it has to come back for the countdown.
    Owner().SetActive(true);
    SUtil::EnableCG(parentCountdown);
    buttonCountdown->Owner().SetLocalScale(1);
    textCountdown->SetText(TXLocalizationManager::Translate(textStartCountdown));
    awaiting = Awaiting::Tap;
}

void ContinueScreen::OnClickedButtonCountDown() {
    // Taking the tap lets a second one do nothing, so two countdowns cannot overlap.
    if (Take(Awaiting::Tap)) Pulse(kCountdownFrom);
}

void ContinueScreen::Pulse(int count) {
    if (count == 0) return DOCallBackRewardedVideo(true);
    // Each count swells and shrinks in 0.6 s, then starts the next. The text changes at the end of
    // a leg, so 3, 2 and 1 appear at the peaks, 0.3, 0.9 and 1.5 s after the tap, and the answer
    // follows at 1.8 s.
    Tween::Scale(buttonCountdown->Owner(), kPulseScale, kPulseLeg)
        .Loops(2, Loop::Yoyo)
        .Unscaled()
        .OnStepComplete(Bind(textCountdown, &Text::SetText, std::to_string(count)))
        .OnComplete(Bind(this, &ContinueScreen::Pulse, count - 1));
}

// It closes first, so that the caller may open it again from its callback.
void ContinueScreen::DOCallBackRewardedVideo(bool success) {
    Log::Info("DOCallBackRewardedVideo success = {}", success ? "True" : "False");
    Desactivate();
    // The member is emptied before the call, so an offer opened from within the callback keeps the
    // new callback it has just stored.
    if (const auto answer = std::exchange(onContinueScreenSuccess, nullptr)) answer(success);
}

bool ContinueScreen::Take(Awaiting input) {
    if (awaiting != input) return false;
    awaiting = Awaiting::Nothing;
    return true;
}

void ContinueScreen::HidePanels() {
    awaiting = Awaiting::Nothing;
    Tween::Kill(imageFilm);
    // A timer left running could turn down the next offer.
    Tween::Kill(imageCountDownPopUpContinue);
    if (buttonCountdown) Tween::Kill(buttonCountdown->Owner());
    for (const auto& group : {canvasGroupAskForContinue, buttonNoCanvasGroup, parentCountdown}) {
        Tween::Kill(group);
        SUtil::DisableCG(group);
    }
}

}  // namespace Zelmor
