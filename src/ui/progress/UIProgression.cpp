/*
 * Drives the level and score labels of a progress widget and the width of its bar. `Init` resets
 * the step counters and the level label for a new level, then `Setup` repaints both labels from
 * the settings. If the settings ask for it, the start of a race opens the bar and its end closes
 * it, with events raised around each move. The score label is created transparent, unless the type
 * is `NOTHING`, and is faded in later.
 */
#include "ui/progress/UIProgression.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/text/Text.h"
#include "framework/services/TXLocalizationManager.h"
#include "framework/utilities/SUtil.h"
#include "framework/values/Score.h"
#include "ui/settings/MenuManagerSettings.h"

namespace Zelmor {
namespace {

// Shared by opening and closing: with the delay, a move ends 0.15 + 0.5 = 0.65 after it is asked
// for.
constexpr float kBarDuration = 0.5F;
constexpr float kBarDelay = 0.15F;

const MenuManagerSettings& Settings() {
    return *MenuManagerSettings::instance;
}

Tween Shrink(const Ref<SceneObject>& object) {
    return Tween::Scale(object, 0, kBarDuration).Ease(Easing::InBack).Delay(kBarDelay);
}

}  // namespace

std::string UIProgression::LevelTitle(int level) {
    return fmt::format("{} {}", TXLocalizationManager::Translate("LEVEL"), level);
}

void UIProgression::OnCreated() {
    WriteScore();
    PublishScorePosition();
    textScore->Owner().SetActive(displayTextScore->value);
    if (!Settings().IS_NOTHING()) textScore->color.a = 0;
    textLevel->Owner().SetActive(!Settings().USE_GRID_STEP_BONUS->value);
}

void UIProgression::Init(int currentLevel, int levelSteps) {
    completed = false;
    currentStep = 0;
    steps = levelSteps;
    textLevel->SetText(LevelTitle(currentLevel));
    Tween::Kill(textLevel->Owner());
    textLevel->Owner().SetLocalScale(1);
    WriteScore();
    Setup();
}

void UIProgression::Setup() {
    textLevel->color = Settings().textLevelColor;
    // The alpha is carried over, so repainting does not reveal a score that `OnCreated` or
    // `HideTextScore` made transparent.
    textScore->color = Settings().textScoreColor.WithAlpha(textScore->color.a);
}

void UIProgression::OnGameManagerStarted() {
    Tween::Kill(containerBar);
    containerBar->SetLocalScale({Settings().showProgressionWhenGameHasStarted ? 0 : 1, 1, 1});
}

void UIProgression::OnGameHasStarted(bool isStarted) {
    if (!Settings().showProgressionWhenGameHasStarted) return;
    Tween::Kill(containerBar);
    isStarted ? OpenBar() : CloseBar();
}

void UIProgression::ShowTextScore() {
    PublishScorePosition();  // the window may have changed its shape
    textScore->Owner().SetActive(displayTextScore->value);
    FadeScore(1);
}

void UIProgression::HideTextScore() {
    FadeScore(0);
}

void UIProgression::WriteScore() const {
    textScore->SetText(std::to_string(Score::value()));
}

void UIProgression::OnScoreUpdated() {
    if (Settings().IS_NOTHING()) return;
    WriteScore();
    // The text is already up to date; a pulse under way runs to its end instead of starting over
    // with the next points.
    if (scorePulse.IsActive()) return;
    scorePulse = SUtil::SetAndDoScale(textScore->Owner(), 1, 1.2F, 0.1F).Loops(2, Loop::Yoyo).Unscaled();
}

void UIProgression::DOOnStart() {
    if (!Settings().IS_NOTHING()) FadeScore(1);
}

void UIProgression::On_TouchStart() const {
    if (displayTextScore->value) {
        CanvasTween::Fade(textScore, 1, 1);
    } else {
        textScore->Owner().SetActive(false);
    }
}

void UIProgression::PublishScorePosition() const {
    textScoreAnchoredPosition->value = {textScore->Rectangle().AnchoredPosition(), 0};
    textScorePosition->value = textScore->Owner().Position();
}

void UIProgression::FadeScore(float alpha) const {
    Tween::Kill(textScore);
    Tween::Kill(textScore->Owner());
    // The pulse just killed may have stopped at a size between 1 and 1.2.
    textScore->Owner().SetLocalScale(1);
    CanvasTween::Fade(textScore, alpha, 0.3F).Unscaled();
}

void UIProgression::OpenBar() const {
    barTweenScaleInStart->Raise();
    // `CloseBar` shrinks all three axes but the tween below widens x alone, so y and z are
    // restored first. x stays, to carry on from the present width.
    containerBar->SetLocalScale({containerBar->LocalScale().x, 1, 1});
    Tween::Scale(containerBar, Axis::X, 1, kBarDuration)
        .Ease(Easing::OutBounce)
        .Delay(kBarDelay)
        .OnComplete(Bind(barTweenScaleInEnd, &TXGameEvent::Raise));
}

void UIProgression::CloseBar() const {
    // `Init` brings the label back to full size for the next level.
    Shrink(textLevel->Owner());
    barTweenScaleOutStart->Raise();
    Shrink(containerBar).OnComplete(Bind(barTweenScaleOutEnd, &TXGameEvent::Raise));
}

void BarCaps::WriteLevels(int currentLevel) const {
    textCurrentLevel->SetText(std::to_string(currentLevel));
    // Widened before adding: 2147483647 + 1 would overflow a 32-bit `int`, and here gives
    // 2147483648.
    textNextLevel->SetText(std::to_string(std::int64_t{currentLevel} + 1));
}

}  // namespace Zelmor
