/*
 * Shows progress as whole steps out of a total, with a text, an icon and three stars placed at
 * fractions of the bar. Increments, decrements and forced steps all meet in MoveTo, which updates
 * the text and the fill, reports completion and then lets each star compare itself with the fill.
 * After a win the stars still standing are handed to the star panel. Setup applies the normal look
 * and also undoes the bonus level's look.
 */
#include "ui/progress/FillImageWithIcon.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "framework/utilities/SUtil.h"
#include "framework/utilities/TXRandom.h"
#include "ui/progress/StarsPanel.h"
#include "ui/settings/ProgressSettings.h"

namespace Zelmor {
namespace {

constexpr float kStarFade = 0.5F;
constexpr float kStarDrop = 0.3F;  // world units
constexpr float kPunchDuration = 0.1F;

const ProgressBarIconSettings& Style() {
    return *MenuManagerSettings::instance->progressBarIconSettings;
}

// `index` must be 0 to 2. The result is a fraction of the bar's width.
float StarThreshold(int index) {
    return std::array{Style().stars1Value, Style().stars2Value, Style().stars3Value}[index];
}

}  // namespace

void StarFillIconParent::Init(float threshold, bool weLoseStars) {
    value = threshold;
    isLosable = weLoseStars;
    alreadyAnim = false;
    Tween::Kill(star);
    Tween::Kill(star->Owner());
    // Stored on the first call only, before any drop has moved or faded the star. Later calls
    // restore from it, so drops do not add up over levels.
    if (!home) home = {star->Owner().LocalPosition(), star->color};
    star->Owner().SetLocalScale(1);
    star->Owner().SetLocalPosition(home->position);
    star->color = home->color;
    // Comes last, since it needs the flags and the colour reset above. It also switches a star
    // that was lost earlier back on.
    Check(0);
}

void StarFillIconParent::Check(float progression) {
    if (alreadyAnim) return;
    SceneObject& object = star->Owner();
    // The comparison is strict: with a threshold of 0.5 and 10 steps, the star still stands at
    // step 5 and is passed at step 6.
    const bool isPassed = progression > value;
    if (isLosable && isPassed) {
        // Keeps later checks from starting the drop again, or from bringing the star back when the
        // fill recedes.
        alreadyAnim = true;
        Tween::Move(object, Axis::Y, -kStarDrop, kStarFade).Relative();
        // The object stays active until the fade ends, so IsStanding still answers true during
        // that half second.
        CanvasTween::Fade(star, 0, kStarFade).OnComplete(Bind(object, &SceneObject::SetActive, false));
        return;
    }
    object.SetActive(!isPassed);
    if (isLosable || isPassed) return;
    Tween::Kill(star);
    star->color.a = 0;
    CanvasTween::Fade(star, 1, kStarFade);
}

bool StarFillIconParent::IsStanding() const {
    return star->Owner().IsActiveInHierarchy();
}

void FillImageWithIcon::OnCreated() {
    UIProgression::OnCreated();
    // Kept from before the first punch. PunchIcon returns to this scale, so a punch cut short by
    // the next one leaves no lasting growth.
    scaleIcon = icon->Owner().LocalScale();
}

void FillImageWithIcon::Init(int currentLevel, int levelSteps) {
    UIProgression::Init(currentLevel, levelSteps);
    fillImage->SetFillAmount(0);
    UpdateText();
    if (!Style().useStars) return;
    for (int index = 0; index < Count(starParents); ++index) {
        starParents[index]->Init(StarThreshold(index), Style().weLoseStars);
    }
    starsPanel->Owner().SetActive(false);
    starsPanel->SetEnabled(false);
}

void FillImageWithIcon::Setup() {
    UIProgression::Setup();
    const ProgressBarIconSettings& style = Style();
    textProgression->Owner().SetActive(style.showTextProgression);
    for (const auto& object : iconToShowOrNot) object->SetActive(style.showIcon);
    for (const auto& star : starParents) star->Owner().SetActive(style.useStars);
    if (style.useStars) PlaceStars();

    for (const auto& outline : imagesOutline) outline->color = style.colorBarIconOutline;
    textProgression->color = style.colorBarIconOutline;
    Paint(style.colorBarIconBack, style.colorBarIconMain);
    icon->sprite = style.spriteBarIcon;
    icon->color = style.colorBarIconSpriteColor;
    icon->Owner().SetActive(true);
    iconBonus->Owner().SetActive(false);
    // Ends the endless spin that DOSetupForBonusLevel starts.
    Tween::Kill(iconBonus->Owner());
}

void FillImageWithIcon::DOSetupForBonusLevel() {
    const MenuManagerSettings& menu = *MenuManagerSettings::instance;
    Paint(menu.bonusLevelProgressionBackColor, menu.bonusLevelProgressionFillColor);
    icon->Owner().SetActive(false);
    SceneObject& spinner = iconBonus->Owner();
    spinner.SetActive(true);
    // An endless tween from an earlier call would otherwise run alongside the new one. The
    // rotation is reset so that each turn starts from the same angle.
    Tween::Kill(spinner);
    spinner.SetLocalRotation(kNoRotation);
    Tween::LocalRotate(spinner, {0, -360, 0}, 3, Turn::Beyond360).Ease(Easing::Linear).Loops(Tween::kEndless);
}

void FillImageWithIcon::OnLevelCompleted(int /*level*/, bool success, int /*score*/) {
    if (!success) return;
    if (forceFillImageProgressionToOneWhenSuccess->value) {
        fillImage->SetFillAmount(1);
        // The back takes the fill's colour, so the whole bar becomes one colour.
        Paint(fillImage->color, fillImage->color);
    }
    if (!Style().useStars) return;
    Tween::Kill(starsPanel->Owner());
    // Unscaled, so slowed or paused game time does not hold the star panel back.
    Tween::DelayedCall(1, Bind(this, &FillImageWithIcon::ShowStandingStars)).Unscaled();
}

void FillImageWithIcon::Increment() {
    if (completed) return;
    if (Style().scaleIcon) PunchIcon();
    MoveTo(currentStep + 1);
}

void FillImageWithIcon::ForceProgression(int step) {
    if (!completed) MoveTo(step);
}

void FillImageWithIcon::SetCompleted() {
    completed = true;
    fillImage->SetFillAmount(1);
}

void FillImageWithIcon::MoveTo(int step) {
    // Without steps there is no fraction to compute, and the clamp below would have no valid
    // range.
    if (steps <= 0) return;
    currentStep = Clamp(step, 0, steps);
    UpdateText();
    // Both sides are cast because an integer division would give 0 for every step before the last.
    fillImage->SetFillAmount(static_cast<float>(currentStep) / static_cast<float>(steps));
    if (currentStep == steps) {
        // Done before the event, so that a listener that calls Increment or ForceProgression finds
        // the bar completed and changes nothing.
        SetCompleted();
        progressionCompletedEvent->Raise();
    }
    if (!Style().useStars) return;
    for (const auto& star : starParents) star->Check(fillImage->FillAmount());
}

void FillImageWithIcon::UpdateText() const {
    textProgression->SetText(fmt::format("{}/{}", currentStep, steps));
}

void FillImageWithIcon::PunchIcon() const {
    // Two yoyo loops mean one growth and one return, 0.2 seconds together.
    SUtil::SetAndDoScale(*iconParent, 1, 1.03F, kPunchDuration).Loops(2, Loop::Yoyo);
    SceneObject& object = icon->Owner();
    Tween::Kill(object);
    object.SetLocalScale(scaleIcon * TXRandom::RandomRange(1.2F, 1.5F));
    Tween::Scale(object, scaleIcon, kPunchDuration);
}

void FillImageWithIcon::PlaceStars() const {
    // ShowStandingStars only fills stars and never empties any, so the panel has to open with
    // empty ones. This writes to the shared settings, which StarsPanel reads too.
    StarPanelSettings::instance->fullAtStart = false;
    const RectTransform& fill = fillImage->Rectangle();
    for (int index = 0; index < Count(starParents); ++index) {
        // The offset is measured from the middle of the fill: at a width of 400, a threshold of
        // 0.75 lies 100 to the right. This relies on the fill's pivot being in its middle and on
        // the stars sharing its anchors.
        const Vector2 fromMiddle{fill.Width() * (StarThreshold(index) - 0.5F), 0};
        RectTransform::Of(starParents[index]->Owner()).SetAnchoredPosition(fill.AnchoredPosition() + fromMiddle);
    }
}

void FillImageWithIcon::Paint(Color back, Color fill) const {
    for (const auto& image : imageBack) image->color = back;
    fillImage->color = fill;
}

void FillImageWithIcon::ShowStandingStars() const {
    starsPanel->Owner().SetActive(true);
    // Has to come before the loop, because it resets the fill of each star element.
    starsPanel->Show();
    const int last = Count(starParents) - 1;
    for (int index = 0; index <= last; ++index) {
        // The order is mirrored: star 2 fills element 0. If the thresholds rise along the bar, the
        // last stars survive longest, and the panel still fills from its first element.
        if (starParents[index]->IsStanding()) starsPanel->starElements[last - index]->ForceFullYellowValue(1);
    }
}

}  // namespace Zelmor
