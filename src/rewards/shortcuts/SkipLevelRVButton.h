#pragma once

#include "engine/scene/Component.h"
#include "framework/events/TXGameEvent.h"

namespace Zelmor {

class CanvasGroup;

/// On the game-over panel: skips the lost level for a video.
class SkipLevelRVButton : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<TXGameEvent> onClickedSkipLevelWithRVGameOverUI;

    void OnEnable() override;

    void DoSkip();
    void Show() const;
    void Hide() const;

private:
    void OnRVDone(bool success);
};

}  // namespace Zelmor
