/*
 * Runs a small cycle around a video button: lock, wait briefly, then either restore the button or
 * spin a loading picture until a video loads. Enabling and clicking both start the cycle over.
 * _currentTween holds first the wait and then the spin, so killing it stops whichever is running.
 */
#include "rewards/buttons/RVLoadingSprite.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "publisher/Publisher.h"

namespace Zelmor {

void RVLoadingSprite::OnCreated() {
    if (!RVButton) RVButton = Owner().GetComponent<Button>();
    if (!DefaultImage) DefaultImage = Owner().GetComponent<Image>();
    if (RVButton) RVButton->onClick.Add(this, &RVLoadingSprite::PrepareCheckRV);
}

void RVLoadingSprite::OnDisable() {
    _currentTween.Kill();
    Publisher::RewardedVideoLoaded().RemoveAll(this);
}

void RVLoadingSprite::PrepareCheckRV() {
    // Drops the wait, spin and load listener of an earlier cycle, so repeated clicks don't pile
    // them up.
    OnDisable();
    if (DefaultImage) {
        // Taken only once, because a later cycle can begin while the loading picture is on show.
        if (!_defaultSprite) {
            _defaultSprite = DefaultImage->sprite;
            _defaultColor = DefaultImage->color;
        }
        DefaultImage->Owner().SetLocalRotation(kNoRotation);
    }
    SetInteractable(false);
    _currentTween = Tween::DelayedCall(0.1F, Bind(this, &RVLoadingSprite::DoCheckRV)).Unscaled();
}

void RVLoadingSprite::DoCheckRV() {
    if (Publisher::IsRewardedVideoAvailable()) {
        OnRVReady(true);
        return;
    }
    if (DefaultImage) {
        DefaultImage->sprite = LoadingSprite;
        DefaultImage->color = kWhite;
        // Each loop adds a full turn in half a second, so the picture turns twice a second.
        _currentTween = Tween::LocalRotate(DefaultImage->Owner(), {0, 0, 360}, 0.5F).Relative().Loops(Tween::kEndless);
    }
    Publisher::RewardedVideoLoaded().Add(this, &RVLoadingSprite::OnRVReady);
}

void RVLoadingSprite::OnRVReady(bool success) {
    // A failed load leaves the spinner turning and the listener in place for the next one.
    if (!success) return;
    _currentTween.Kill();
    SetInteractable(true);
    if (!DefaultImage) return;
    DefaultImage->sprite = _defaultSprite;
    DefaultImage->color = _defaultColor;
    DefaultImage->Owner().SetLocalRotation(kNoRotation);
}

void RVLoadingSprite::SetInteractable(bool interactable) const {
    if (HandleInteractivity && RVButton) RVButton->interactable = interactable;
}

}  // namespace Zelmor
