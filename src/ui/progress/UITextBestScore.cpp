/*
 * Shows the best score and its crown before a race, squeezes them flat along x when it starts and
 * widens them again afterwards. While the best score is 0, `SetShown` keeps them hidden.
 */
#include "ui/progress/UITextBestScore.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Log.h"
#include "framework/utilities/SUtil.h"
#include "framework/values/Score.h"

namespace Zelmor {

void UITextBestScore::OnCreated() {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    SetShown(false);
    if (!displayTextScore->value) Destroy(Owner());
}

void UITextBestScore::OnGameManagerStarted() const {
    Tween::Kill(Owner());
    // A started race leaves the x scale at 0, so it is put back before showing.
    Owner().SetLocalScale(1);
    SetShown(BestScore::value() > 0);
    textBestScore->SetText(std::to_string(BestScore::value()));
}

void UITextBestScore::OnGameStarted(bool isStarted) const {
    Log::Info("best score on game started");
    if (isStarted) {
        SUtil::SetAndDoScaleX(Owner(), 1, 0, 0.3F);
    } else {
        SUtil::SetAndDoScaleX(Owner(), 0, 1, 0.5F).Delay(1.2F);
    }
}

void UITextBestScore::OnLevelCompleted(int /*level*/, bool isSuccess, int score) const {
    if (isSuccess) canvasGroup->alpha = 0;
    // Takes the greater, in case the stored best does not include this score yet: 120 stored and
    // 150 scored shows 150.
    textBestScore->SetText(std::to_string(std::max(BestScore::value(), score)));
}

void UITextBestScore::SetShown(bool shown) const {
    canvasGroup->alpha = shown ? 1 : 0;
    textBestScore->Owner().SetActive(shown);
    imageCrown->Owner().SetActive(shown);
}

}  // namespace Zelmor
