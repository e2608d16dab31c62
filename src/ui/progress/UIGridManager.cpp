/*
 * Shows a level's steps as a row of cells between two level circles. Init picks as many cells as
 * the level has steps into `list`, and the other methods work on that list. Increments, forced
 * steps and decrements go through MoveTo, which unlocks or relocks cells to match the step and
 * completes the row at its end. Each cell holds its own state and switches its locked and unlocked
 * objects by it.
 */
#include "ui/progress/UIGridManager.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/device/Device.h"
#include "framework/utilities/SUtil.h"
#include "framework/values/CurrentLevel.h"
#include "publisher/Analytics.h"
#include "ui/settings/ProgressSettings.h"

namespace Zelmor {
namespace {

constexpr float kTweenScale = 0.25F;
constexpr float kTweenDuration = 0.12F;
constexpr float kTweenDelay = 0.06F;

const ProgressBarGridSettings& Colors() {
    return *MenuManagerSettings::instance->progressBarGridSettings;
}

/// The turn of an image in a ripple along the row.
void Ripple(const Image& image, int place) {
    // Each image grows to 1.25 and shrinks back, 0.06 seconds after its neighbour: place 3 starts
    // after 0.18 seconds.
    SUtil::SetAndDoScale(image.Owner(), 1, 1 + kTweenScale, kTweenDuration)
        .Delay(static_cast<float>(place) * kTweenDelay)
        .Loops(2, Loop::Yoyo);
}

void PopIn(SceneObject& object) {
    // Grows in two parts of equal time, slowly to 0.25 and then quickly to full size.
    SUtil::SetAndDoScale(object, 0, kTweenScale, kTweenDuration).OnComplete([grown = Ref(object)] {
        Tween::Scale(grown, 1, kTweenDuration);
    });
}

}  // namespace

void GridProgressionElement::Setup() const {
    imageBorderUNLOCKED->color = Colors().colorCircleOutlineStart;
    imageFillUNLOCKED->color = Colors().colorCircleUnlockedBack;
    imageFillLOCKED->color = Colors().colorLineBackground;
    reflectGO->SetActive(lockedGO->IsActiveSelf());
    // Gives the cell a drawing order of its own, which Unlock changes later.
    myCanvas->overrideSorting = true;
    myCanvas->sortingOrder = 1;
}

void GridProgressionElement::SetDefault() {
    ActivateStar(false);
    SetState(STATE::DEFAULT);
}

void GridProgressionElement::ActivateStar(bool activate) const {
    constexpr float kSize = 1.2F;
    SceneObject& star = imageStar->Owner();
    Tween::Kill(star);
    star.SetActive(false);
    if (!activate) return;
    SUtil::SetAndDoScale(star, kSize, 1, 0.3F)
        .Delay(0.3F)
        .Loops(2, Loop::Yoyo)
        .OnStart(Bind(star, &SceneObject::SetActive, true));
}

void GridProgressionElement::SetState(STATE newState) {
    state = newState;
    unlockedGO->SetActive(state == STATE::ACTIVATED);
    lockedGO->SetActive(state == STATE::DEFAULT);
    reflectGO->SetActive(state == STATE::DEFAULT);
}

void UIGridManager::Init(int currentLevel, int levelSteps) {
    UIProgression::Init(currentLevel, levelSteps);
    WriteLevels(currentLevel);
    list.clear();
    for (const auto& cell : gridProgressionElements) {
        // `list` grows inside the loop, so with 5 steps the first five cells are used and the rest
        // hidden. If the level has more steps than there are cells, the row is complete at its
        // last cell.
        const bool isUsed = Count(list) < steps;
        cell->SetDefault();
        cell->SetActive(isUsed);
        if (isUsed) list.push_back(cell);
    }
}

void UIGridManager::Setup() {
    UIProgression::Setup();
    // Empty slots go first, because the loop below dereferences every cell.
    std::erase_if(gridProgressionElements, [](const auto& cell) { return !cell; });
    imageLineBackground->color = Colors().colorLineBackground;
    for (const auto& cell : gridProgressionElements) cell->imageLineBackground->color = Colors().colorLineBackground;
    imageRoundLeft->color = Colors().colorCircleStart;
    imageRoundLeftBorder->color = Colors().colorCircleOutlineStart;
    imageRoundRight->color = Colors().colorCircle;
    imageRoundRightBorder->color = Colors().colorCircleOutline;
}

void UIGridManager::OnGameHasStarted(bool isStarted) {
    UIProgression::OnGameHasStarted(isStarted);
    if (!isStarted) return;
    for (int index = 0; index < Count(list); ++index) {
        list[index]->SetDefault();
        // The locked image is the visible one after SetDefault. Place 0 is left to the circle on
        // the left, as in SetCompleted.
        Ripple(*list[index]->imageFillLOCKED, index + 1);
    }
}

void UIGridManager::OnLevelCompleted(int /*level*/, bool success, int /*score*/) {
    // Fills the row without raising progressionCompletedEvent, which only MoveTo does.
    if (success) SetCompleted();
}

void UIGridManager::Increment(bool isPerfect) {
    if (completed) return;
    // Raised before the move, so listeners still see the old step.
    OnGridProgressionStepCompleted->Raise(isPerfect);
    MoveTo(currentStep + 1, isPerfect);
}

void UIGridManager::ForceProgression(int step) {
    if (completed) return;
    MoveTo(step, false);
    SendAnalytics();
}

void UIGridManager::DecrementProgression(int amount) {
    MoveTo(currentStep - amount, false);
    SendAnalytics();
}

void UIGridManager::SetColorRoundLeft(Color color) const {
    imageRoundLeft->color = color;
}

void UIGridManager::SetColorRoundRight(Color color) const {
    imageRoundRight->color = color;
}

void UIGridManager::SetCompleted() {
    completed = true;
    Ripple(*imageRoundLeft, 0);
    for (int index = 0; index < Count(list); ++index) {
        // Activates the cells directly and not through Unlock, so they ripple together without
        // popping in one by one.
        list[index]->SetActivated();
        Ripple(*list[index]->imageBorderUNLOCKED, index + 1);
    }
    // The last cell has this same place, so the right circle moves together with it.
    Ripple(*imageRoundRight, Count(list));
    SetColorRoundRight(Colors().colorCircleStart);
    imageRoundRightBorder->color = Colors().colorCircleOutlineStart;
}

void UIGridManager::MoveTo(int step, bool isPerfect) {
    // Set before the loop, because Unlock compares with it to find the newest cell.
    currentStep = step;
    for (int index = 0; index < Count(list); ++index) {
        const bool isUnlocked = list[index]->state == GridProgressionElement::STATE::ACTIVATED;
        // Going from step 1 to 3 unlocks cells 1 and 2. Going back to 2 relocks only cell 2.
        if (index < step && !isUnlocked) Unlock(index, isPerfect);
        if (index >= step && isUnlocked) list[index]->SetDefault();
    }
    if (list.empty() || step < Count(list)) return;  // a row of no cells has no end to reach
    SetCompleted();
    progressionCompletedEvent->Raise();
}

void UIGridManager::Unlock(int index, bool isPerfect) const {
    list[index]->SetActivated();
    // The next cell gets order 0 and the one after it order 1. The last cell of the row is left
    // out: in a row of 5, unlocking cell 2 changes cell 3 but not cell 4.
    for (const int ahead : {1, 2}) {
        if (index + ahead < Count(list) - 1) list[index + ahead]->myCanvas->sortingOrder = ahead - 1;
    }
    // When several cells unlock at once, only the furthest one pops in and can receive the star.
    if (index != currentStep - 1) return;
    PopIn(list[index]->imageFillUNLOCKED->Owner());
    if (isPerfect) list[index]->ActivateStar(true);
}

void UIGridManager::SendAnalytics() const {
    // Level 12 at step 3 is sent as "00012_step00003". Padding with zeros keeps the names in
    // numerical order when they are sorted as text.
    ProgressionAnalytics::Send(ProgressionStatus::Undefined, Device::AppVersion(),
                               fmt::format("{:05}_step{:05}", CurrentLevel::Get(), currentStep));
}

}  // namespace Zelmor
