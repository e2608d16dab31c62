/*
 * Presents timed events: a banner with a flying picture for a new one, and countdowns on buttons
 * while one runs. TemporaryEventsView receives the type and the first-show flag and passes them on
 * through OnAnimationDone, after a short delay when there is no banner to play, or once the
 * picture has flown. The handlers take the same pair, but read the launch date from the manager
 * and work out the end themselves.
 */
#include "rewards/timed_events/TemporaryEventsView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/Calendar.h"
#include "items/skins/Skin.h"
#include "rewards/timed_events/TemporaryEventsManager.h"
#include "shop/Shop.h"

namespace Zelmor {
namespace {

constexpr float kAnnounceDelay = 0.1F;  // real seconds

Ref<Skin> LentSkin() {
    // Null without a shop or a lent skin, so callers have to check.
    const auto shop = Shop::Instance();
    return shop ? shop->FreeSkin() : nullptr;
}

}  // namespace

void TemporaryEventItemSelector::Setup(TemporaryEventType type) const {
    GoldDock->SetActive(type == TemporaryEventType::GOLD_BONUS);
    SpeedDock->SetActive(type == TemporaryEventType::SPEED_BONUS);
    SkinDock->SetActive(type == TemporaryEventType::FREE_SKIN);
    // A hidden icon is also the sign for FrameStep to go on looking for the skin.
    SkinIcon->Owner().SetActive(false);
}

void TemporaryEventItemSelector::FrameStep() {
    // Once the icon is up the skin has been found, and the shop is no longer asked.
    if (!SkinDock->IsActiveSelf() || SkinIcon->Owner().IsActiveSelf()) return;
    const Ref<Skin> skin = LentSkin();
    if (!skin) return;
    SkinIcon->sprite = skin->icon;
    SkinIcon->Owner().SetActive(true);
}

void TemporaryEventsView::OnCreated() {
    VisualParentDock->SetActive(false);
    FXCanvas->alpha = 0;
    FXItemSelector->Owner().SetActive(false);
}

void TemporaryEventsView::CancelAnimation() {
    if (!_anim.IsActive()) return;
    _anim.Kill();
    // The killed sequence can no longer make its own last call, which would have hidden the
    // banner.
    VisualParentDock->SetActive(false);
}

void TemporaryEventsView::OnTemporaryEventRefreshed(TemporaryEventType type, bool firstShow) {
    // An event that goes on, or none at all, gets no banner; the news is only passed on.
    if (type == TemporaryEventType::NONE || !firstShow) {
        Tween::DelayedCall(kAnnounceDelay,
                           Bind(OnAnimationDone, &TXGameEventTemporaryEventTypeBool::Raise, type, firstShow))
            .Unscaled();
        return;
    }
    // The old sequence has to go first, or its late calls would hide the new picture and banner.
    _anim.Kill();
    FXItemSelector->Setup(type);
    BannerItemSelector->Setup(type);
    VisualParentDock->SetActive(false);
    FXItemSelector->Owner().SetActive(true);
    // The previous flight left the picture at its target button.
    RectTransform::Of(FXItemSelector->Owner()).SetAnchoredPosition({0, 0});
    FXCanvas->alpha = 0;
    Vector3 target{};
    if (Dress(type, target)) Present(type, target);
}

bool TemporaryEventsView::Dress(TemporaryEventType type, Vector3& target) {
    std::string text;
    switch (type) {
        case TemporaryEventType::FREE_SKIN:
            if (!Shop::HasSkinToUnlock()) return false;
            target = ShopButtonReference->Position();
            Banner->color = SkinBannerColor;
            BannerMask->color = SkinBannerMaskColor;
            text = "TRY NEW SKIN!";
            break;
        case TemporaryEventType::SPEED_BONUS:
            target = PlayButtonReference->Position();
            Banner->color = SpeedBannerColor;
            BannerMask->color = SpeedBannerMaskColor;
            text = "SPEED X2!";
            break;
        case TemporaryEventType::GOLD_BONUS:
            target = PlayButtonReference->Position();
            Banner->color = GoldBannerColor;
            BannerMask->color = GoldBannerMaskColor;
            text = "GOLD X2!";
            break;
        // NONE has already been handled by the caller.
        default:
            break;
    }
    EventText->SetText(text);
    return true;
}

void TemporaryEventsView::Present(TemporaryEventType type, Vector3 target) {
    VisualParentDock->SetActive(true);
    const Ref<SceneObject> flying = FXItemSelector->Owner();
    // Copies what it needs, so the call does not read the view's members later.
    const auto done = [event = OnAnimationDone, flying, type] {
        if (event) event->Raise(type, true);
        flying->SetActive(false);
    };
    // The picture fades in from 0.5 to 0.8 s and takes off at 0.9. It reaches its height at 1.5
    // and its x at 1.65, and the different easings bend the path. It has faded out by 2 s, when
    // the event is passed on, while the banner stays until 4.5.
    _anim = Tween::Sequence()
                .Insert(0.5F, CanvasTween::Fade(FXCanvas, 1, 0.3F))
                .Insert(0.9F, Tween::Move(flying, Axis::Y, target.y, 0.6F).Ease(Easing::Linear))
                .Insert(0.9F, Tween::Move(flying, Axis::X, target.x, 0.75F).Ease(Easing::InBack))
                .Insert(1.8F, CanvasTween::Fade(FXCanvas, 0, 0.2F))
                .InsertCall(2, done)
                .InsertCall(4.5F, Bind(VisualParentDock, &SceneObject::SetActive, false));
}

void TemporaryEventHandler::OnCreated() {
    TimerDock->SetActive(false);
}

void TemporaryEventHandler::OnTemporaryEventRefreshed(TemporaryEventType type, bool firstShow) {
    const auto manager = TemporaryEventsManager::Instance;
    // Types outside the list, such as another button's event, take the countdown away.
    if (!manager || std::ranges::find(TriggeredEvents, type) == TriggeredEvents.end()) {
        TimerDock->SetActive(false);
        OnEventNotTriggered();
        return;
    }
    TimerDock->SetActive(true);
    // Counted from the launch and not from now: an event of 300 seconds that began 100 seconds ago
    // starts at 3:20.
    _endDate = manager->LastEvent().Date + TimeSpan::FromSeconds(manager->DurationInSeconds);
    WriteTimer();
    OnEventTriggered(type, firstShow);
}

void TemporaryEventHandler::FrameStep() {
    // The dock's own state tells whether a countdown runs, so WriteTimer ends it by hiding the
    // dock.
    if (TimerDock->IsActiveSelf()) WriteTimer();
}

void TemporaryEventHandler::WriteTimer() {
    const double remaining = (_endDate - Calendar::Now()).TotalSeconds();
    if (remaining <= 0) {
        TimerDock->SetActive(false);
        return;
    }
    // Fractions are cut off: 125.9 seconds show as 2:05, and the last second as 0:00.
    const int seconds = static_cast<int>(remaining);
    Timer->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

void PlayButtonTemporaryEventsHandler::OnEventTriggered(TemporaryEventType type, bool /*firstShow*/) {
    // Both signs are set each time, so the one from an earlier event goes away.
    GoldIcon->SetActive(type == TemporaryEventType::GOLD_BONUS);
    SpeedIcon->SetActive(type == TemporaryEventType::SPEED_BONUS);
}

void ShopTemporaryEventsHandler::OnEventTriggered(TemporaryEventType /*type*/, bool /*firstShow*/) {
    const Ref<Skin> skin = LentSkin();
    // With no skin lent at this moment the icon is hidden and its sprite left alone.
    SkinIcon->Owner().SetActive(static_cast<bool>(skin));
    if (skin) SkinIcon->sprite = skin->icon;
}

}  // namespace Zelmor
