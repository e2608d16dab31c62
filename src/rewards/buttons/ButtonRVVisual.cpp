/*
 * Makes a video button and its icon follow whether a video is available. The state is read when
 * the component starts, when it is enabled and after each video, and load events update it in
 * between.
 */
#include "rewards/buttons/ButtonRVVisual.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "framework/animation/EasedAnimation.h"
#include "publisher/Publisher.h"
#include "rewards/buttons/ButtonRV.h"

namespace Zelmor {

void IconRV::UpdateDisplay(bool isRVLoaded) const {
    image->sprite = isRVLoaded ? rvSprite : loadingSprite;
    image->color = isRVLoaded ? rvColor : loadingColor;
    // Stopping first lets the rotation below stay put, and lets a repeated loading state start its
    // animation afresh.
    genericAnimation->StopAnimation();
    if (isRVLoaded) {
        Owner().SetLocalRotation(kNoRotation);
    } else {
        genericAnimation->StartAnimation();
    }
}

void ButtonRVVisual::StartStep() {
    if (!rvButton) return;
    rvButton->OnRVLoaded.Add(this, [this](const IMetaRVAnalytics&, bool isLoaded) { SetInteractivity(isLoaded); });
    // Showing a video can use up the one that was loaded, so availability is asked again.
    rvButton->onRVCompleted.Add(this, &ButtonRVVisual::Refresh);
    Refresh();
}

void ButtonRVVisual::SetInteractivity(bool isInteractable) const {
    if (rvButton && rvButton->button) rvButton->button->interactable = isInteractable;
    if (rvIcon) rvIcon->UpdateDisplay(isInteractable);
}

void ButtonRVVisual::Refresh() const {
    SetInteractivity(Publisher::IsRewardedVideoAvailable());
}

}  // namespace Zelmor
