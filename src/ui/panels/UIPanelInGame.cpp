/*
 * Drives the screen seen before and during a level. OnCreated picks one progress widget, and the
 * progress calls are forwarded to it. OnGameManagerStarted shows the panel once per scene and runs
 * Setup, which, when there is no start button, waits for a touch and raises onClickedStartButton.
 * OnGameHasStarted then clears away the logo, the level text and the bonus banner. The
 * alreadyShown flag ties these together and is reset whenever a scene is loaded or unloaded.
 */
#include "ui/panels/UIPanelInGame.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "ui/buttons/UIButtonStart.h"
#include "ui/panels/PanelElements.h"
#include "ui/panels/UIBandeauSuccessGameOver.h"
#include "ui/progress/FillImage.h"
#include "ui/progress/FillImageWithIcon.h"
#include "ui/progress/StarsPanel.h"
#include "ui/progress/UIGridManager.h"
#include "ui/settings/MenuManagerSettings.h"
#include "ui/tutorials/UITutoContainer.h"

namespace Zelmor {
namespace {

constexpr float kLogoScale = 0.65F;
constexpr float kLoneLevelTextHeight = 640.64F;  // above the screen's middle

const MenuManagerSettings& Menu() {
    return *MenuManagerSettings::instance;
}

bool HasBar() {
    return !Menu().IS_NOTHING();
}

/// A touch that began on another control is that control's: the shop's button opens the shop, and starts nothing.
bool IsStartingTouch(const Finger& finger) {
    // Tests where the finger went down, not where it is now, so sliding off a control does not
    // turn its touch into a start.
    const Ref<SceneObject> touched = Canvases::HitTest(finger.startPosition);
    const Ref<UIButtonStart> start = UIButtonStart::instance;
    // Without a start button, only a touch that hits nothing counts.
    return !touched || (start && touched->IsUnder(start->Owner()));
}

}  // namespace

void UIPanelInGame::OnCreated() {
    uiBandeauStartBonusLevel->Owner().SetActive(false);
    uiBandeauStartBonusLevel->imagePanel->color = Menu().bonusLevelBandeauColor;
    KeepChosenWidget();
    // Must follow KeepChosenWidget, which keeps the plain bar, the owner of this label, when there
    // is no bar.
    if (!HasBar()) FreeLevelText();
    if (!useLogo->value) Destroy(logo->Owner());
    Scenes::Unloaded().Add(this, &UIPanelInGame::OnSceneChanged);
    Scenes::Loaded().Add(this, &UIPanelInGame::OnSceneChanged);
}

void UIPanelInGame::StartStep() {
    container->Hide();
}

void UIPanelInGame::OnGameManagerStarted() {
    // Repeated calls within a scene stop here, so the logo and tutorial are not brought back.
    if (std::exchange(alreadyShown, true)) return;
    container->Show();
    Setup();
}

void UIPanelInGame::OnGameHasStarted(bool isStarted) {
    if (!isStarted) return;
    // Set here too, so that a manager event arriving after the start cannot reopen the start
    // screen over a running level.
    alreadyShown = true;
    if (logo) logo->Hide();
    currentUiProgression->textLevel->Owner().SetActive(false);
    if (uiBandeauStartBonusLevel->Owner().IsActiveInHierarchy()) DismissBonusBanner();
    if (!useButtonToStart->value) currentUiProgression->OnGameHasStarted(true);
}

void UIPanelInGame::Setup() {
    if (logo) logo->Show(kLogoScale);

    Text& level = *currentUiProgression->textLevel;
    // The object and the alpha follow different rules: with displayTextLevel and
    // USE_GRID_STEP_BONUS both on, the object is off but its alpha is 1, so switching the object
    // on is enough to show the text.
    level.Owner().SetActive(displayTextLevel->value && !Menu().USE_GRID_STEP_BONUS->value);
    level.color.a = displayTextLevel->value ? 1 : 0;

    if (tutoContainer) tutoContainer->Owner().SetActive(false);
    // Ends a touch wait left from an earlier Setup; two waits would each raise
    // onClickedStartButton for the same touch.
    StopAllRoutines();
    // With a start button, the tutorial is left to DOOnStart.
    if (useButtonToStart->value) return;
    ShowTuto();
    StartRoutine(WaitForTouch());
}

void UIPanelInGame::ShowTuto() const {
    if (tutoContainer && Owner().IsActiveInHierarchy()) tutoContainer->Show();
}

void UIPanelInGame::DOOnStart() const {
    if (!HasBar()) return;
    currentUiProgression->DOOnStart();
    if (useButtonToStart->value) ShowTuto();  // otherwise it has been read, and is on its way out
}

void UIPanelInGame::OnScoreUpdated() const {
    if (HasBar()) currentUiProgression->OnScoreUpdated();
}

// Passing false only hides the banner; the widget and the stars are left as they are.
void UIPanelInGame::DOUIBonusLevelAnimATSTART(bool showBonusBandeau) const {
    SceneObject& banner = uiBandeauStartBonusLevel->Owner();
    banner.SetActive(showBonusBandeau);
    if (!showBonusBandeau) return;
    if (starsPanel) starsPanel->Hide();
    currentUiProgression->DOSetupForBonusLevel();
    const Ref<CanvasGroup> group = banner.GetComponent<CanvasGroup>();
    // DismissBonusBanner may still be fading this group, and a finished fade leaves it at 0, so
    // the fade is stopped and the alpha restored before the banner pops in.
    Tween::Kill(group);
    group->alpha = 1;
    container->Show();
    uiBandeauStartBonusLevel->PopIn(banner);
}

void UIPanelInGame::Init(int currentLevel, int steps) const {
    currentUiProgression->SetActive(true);
    currentUiProgression->Init(currentLevel, steps);
}

void UIPanelInGame::Increment() const {
    if (HasBar()) currentUiProgression->Increment();
}

void UIPanelInGame::Increment(bool isPerfect) const {
    if (HasBar()) currentUiProgression->Increment(isPerfect);
}

void UIPanelInGame::Increment(float pourcentToAdd) const {
    if (HasBar()) currentUiProgression->Increment(pourcentToAdd);
}

void UIPanelInGame::ForceProgression(int step) const {
    if (HasBar()) currentUiProgression->ForceProgression(step);
}

void UIPanelInGame::ForceProgression(float currentProgression) const {
    currentUiProgression->ForceProgression(currentProgression);
}

void UIPanelInGame::DecrementProgression(int amount) const {
    if (HasBar()) currentUiProgression->DecrementProgression(amount);
}

void UIPanelInGame::DecrementProgression(float amount) const {
    if (HasBar()) currentUiProgression->DecrementProgression(amount);
}

// The setting's numeric value is the index, and at() throws if it is outside 0 to 4. Index 3, for
// example, makes uiGridManager current and active, while fillImageRace is switched off but kept.
void UIPanelInGame::KeepChosenWidget() {
    // In the order of PROGRESSION_BAR_TYPE; with no bar, the plain one lends its labels.
    const std::array<Ref<UIProgression>, 5> widgets{fillImage, fillImageRace, FillImageIcon, uiGridManager, fillImage};
    currentUiProgression = widgets.at(static_cast<std::size_t>(Menu().progressionBarType));
    for (const Ref<UIProgression>& widget : widgets) {
        widget->SetActive(widget == currentUiProgression);
        if (!IsKept(widget)) Destroy(widget->Owner());
    }
}

bool UIPanelInGame::IsKept(const Ref<UIProgression>& widget) const {
    // The race bar stays, unseen: the player's rank is worked out from its markers. Beside it the plain bar stays too.
    const bool isPlainBesideRace = widget == fillImage && Menu().IS_BAR_RACE();
    return widget == currentUiProgression || widget == fillImageRace || isPlainBesideRace;
}

void UIPanelInGame::FreeLevelText() const {
    Text& level = *fillImage->textLevel;
    // The label moves out to the bar's parent before containerBar is switched off, so it does not
    // vanish with it.
    level.Owner().SetParent(fillImage->Owner().Parent());
    level.Rectangle().SetAnchors(Vector2(0.5F), Vector2(0.5F));
    // With both anchors at the parent's centre, the height is measured from there.
    level.Rectangle().SetAnchoredPosition({0, kLoneLevelTextHeight});
    level.color.a = 1;
    level.Owner().SetActive(true);
    fillImage->containerBar->SetActive(false);
}

void UIPanelInGame::DismissBonusBanner() const {
    SceneObject& banner = uiBandeauStartBonusLevel->Owner();
    // Stops a pop-in still under way and sets the scale to 1, so the collapse starts from full
    // height and no other scaling of the banner competes with it.
    uiBandeauStartBonusLevel->Settle();
    // The fade takes 0.48 s and the collapse 0.5 s, so the banner has faded out by the time it is
    // switched off.
    CanvasTween::Fade(banner.GetComponent<CanvasGroup>(), 0, 0.48F).Ease(Easing::OutBack);
    Tween::Scale(banner, Axis::Y, 0, 0.5F)
        .Ease(Easing::OutBack)
        .OnComplete(Bind(banner, &SceneObject::SetActive, false));
    currentUiProgression->DOSetupForBonusLevel();
}

// Fingers are checked before the first wait, so one already down can start the level in the same
// frame. No fingers, or only fingers that began on other controls, keep the loop waiting.
Routine UIPanelInGame::WaitForTouch() const {
    while (std::ranges::none_of(Input::Fingers(), IsStartingTouch)) co_await NextFrame();
    onClickedStartButton->Raise();
    if (tutoContainer) tutoContainer->Hide();
}

}  // namespace Zelmor
