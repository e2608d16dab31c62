/*
 * Moves a bar's fill between 0 and 1. Steps, added amounts and forced values all pass through
 * ForceProgression to AnimFillImage, which tweens or sets the fill. CheckIfCompleted then raises
 * the completion event once, and `completed` stops later moves. The subclasses only supply the
 * colours and choose whether to tween.
 */
#include "ui/progress/FillImage.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/scene/SceneObject.h"
#include "ui/settings/ProgressSettings.h"

namespace Zelmor {

void FillBar::StartStep() {
    uiProgressionBarRoundLeftGO->value = imageRoundLeft->Owner().Parent();
    uiProgressionBarRoundRightGO->value = imageRoundRight->Owner().Parent();
    fillImage->SetFillAmount(0);
}

void FillBar::Init(int currentLevel, int levelSteps) {
    _currentProgression = 0;
    UIProgression::Init(currentLevel, levelSteps);
    Tween::Kill(fillImage);
    fillImage->SetFillAmount(0);
    WriteLevels(currentLevel);
}

void FillBar::Setup() {
    UIProgression::Setup();
    fillImage->color = imageRoundLeft->color = imageRoundRight->color = FillColor();
}

void FillBar::Increment() {
    // With 5 steps each call adds 0.2; the check avoids a division by zero.
    if (steps > 0) Increment(1 / static_cast<float>(steps));
}

void FillBar::Increment(float pourcentToAdd) {
    // A decrement arrives here as a negative amount, so the value is held at 0 from below. It may
    // pass 1, which CheckIfCompleted accepts.
    ForceProgression(std::max(0.0F, _currentProgression + pourcentToAdd));
}

void FillBar::ForceProgression(float currentProgression) {
    if (completed) return;
    _currentProgression = currentProgression;
    AnimFillImage();
}

void FillBar::OnLevelCompleted(int /*level*/, bool success, int /*score*/) {
    if (!success) return;
    // Set even when the fill is not forced, so a tween still running cannot raise the completion
    // event after the win.
    completed = true;
    if (!forceFillImageProgressionToOneWhenSuccess->value) return;
    // A running tween would overwrite the full bar.
    Tween::Kill(fillImage);
    fillImage->SetFillAmount(1);
    SetColorSuccess();
}

void FillBar::AnimFillImage() {
    // The distance serves as the time: from 0.2 to 0.5 takes 0.3 seconds. A move backwards gives a
    // negative number and is set at once.
    const float duration = IsTweened() ? _currentProgression - fillImage->FillAmount() : 0;
    if (IsTweened()) Tween::Kill(fillImage);
    if (duration > 0) {
        CanvasTween::FillAmount(fillImage, _currentProgression, duration)
            .Ease(Easing::Linear)
            .OnComplete(Bind(this, &FillBar::CheckIfCompleted));
    } else {
        fillImage->SetFillAmount(_currentProgression);
        CheckIfCompleted();
    }
}

void FillBar::CheckIfCompleted() {
    if (completed || _currentProgression < 1) return;
    completed = true;
    progressionCompletedEvent->Raise();
    SetColorSuccess();
}

void FillBar::SetColorSuccess() const {
    imageRoundRight->color = FillColor();
}

void FillImage::Setup() {
    FillBar::Setup();
    // Runs after the base has given the right circle the fill colour, so that it wears the outline
    // colour until SetColorSuccess.
    for (const auto& image : {imageRoundRight, imageRoundLeftBorder, imageRoundRightBorder, imageFillBorder}) {
        image->color = ProgressBarSettings::instance->colorCircleOutline;
    }
}

Color FillImage::FillColor() const {
    return ProgressBarSettings::instance->colorCircle;
}

bool FillImage::IsTweened() const {
    return ProgressBarSettings::instance->useTweenToAnimProgressionBar;
}

Color FillImageRace::FillColor() const {
    return ProgressBarRaceSettings::instance->colorCircle;
}

bool FillImageRace::IsTweened() const {
    return ProgressBarRaceSettings::instance->useTweenToAnimProgressionBar;
}

}  // namespace Zelmor
