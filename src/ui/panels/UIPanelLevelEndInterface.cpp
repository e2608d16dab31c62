/*
 * Holds the steps shared by the win and loss panels. OnLevelCompleted picks the outcome handler,
 * which can use After to delay the reveal; a subclass's DoAnimPanel calls PlaceBanner and then the
 * base version to animate. Only one delayed reveal is pending at a time, and Setup cancels it.
 */
#include "ui/panels/UIPanelLevelEndInterface.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "ui/buttons/FadingButtons.h"
#include "ui/panels/UIBandeauSuccessGameOver.h"

namespace Zelmor {

void UIPanelLevelEndInterface::Setup() {
    // Cancelled first, or a late reveal could reopen the panel after it was hidden for the next
    // level.
    pendingShow.Kill();
    if (buttonNextLevel) buttonNextLevel->Hide();
    container->Hide();
}

void UIPanelLevelEndInterface::DoAnimPanel() {
    // Shown before PopIn: enabling the ribbon runs its Settle, which would kill slides already
    // begun.
    container->Show();
    uiBandeau->PopIn(*panelParent);
    if (buttonNextLevel) buttonNextLevel->Show();
}

void UIPanelLevelEndInterface::OnLevelCompleted(int /*level*/, bool success, int /*score*/) {
    success ? OnSuccess() : OnGameOver();
}

void UIPanelLevelEndInterface::StyleBanner(Color main, Color border, Color text, float angle) const {
    uiBandeau->imagePanel->color = main;
    uiBandeau->imagePanelBorder->color = border;
    uiBandeau->text->color = text;
    uiBandeau->Owner().SetEulerAngles({0, 0, angle});
}

void UIPanelLevelEndInterface::PlaceBanner(float reflectionsX) const {
    // Settling comes first because killing a slide writes its old home position, which would
    // overwrite the positions set below.
    uiBandeau->Settle();
    RectTransform::Of(uiBandeau->Owner()).SetAnchoredPosition({0, -165});
    uiBandeau->text->Owner().SetLocalPosition(kZero);
    uiBandeau->reflectImagesParent->SetLocalPosition({reflectionsX, 0, 0});
}

void UIPanelLevelEndInterface::After(float delay, Action show) {
    pendingShow.Kill();
    pendingShow = Tween::DelayedCall(delay, std::move(show)).Unscaled();
}

}  // namespace Zelmor
