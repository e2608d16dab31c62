/*
 * Fades a canvas group out before destroying its object, and polls the publisher to keep a dock in
 * step with video supply.
 */
#include "race/components/CanvasHelpers.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/scene/SceneObject.h"
#include "publisher/Publisher.h"

namespace Zelmor {

void CanvasFixBlueBackgroundShopAtRun::OnUILoadingAnimStart() {
    CanvasTween::Fade(Owner().GetComponent<CanvasGroup>(), 0, 0.15F)
        .Ease(Easing::Linear)
        .Unscaled()
        .OnComplete(Bind(this, [this] { Destroy(Owner()); }));
}

// The loop has no end of its own; OnDisable stops it.
Routine RVRoutineRefresher::Refresh() const {
    while (true) {
        RVDock->SetActive(Publisher::IsRewardedVideoAvailable());
        co_await Seconds(2);
    }
}

}  // namespace Zelmor
