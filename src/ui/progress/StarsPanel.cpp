/*
 * Keeps a count of half stars and spreads it over three star elements. In one mode halves are only
 * added, in the other only removed, and an event is raised when the count reaches its end. The
 * panel decides which element changes, and the element turns its own 0, 1 or 2 halves into an
 * image fill. Showing and hiding act on the canvas, the alpha and the scale and leave the count
 * alone.
 */
#include "ui/progress/StarsPanel.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "framework/utilities/SUtil.h"
#include "ui/settings/ProgressSettings.h"

namespace Zelmor {
namespace {

constexpr int kAllHalves = 6;
constexpr float kPopDuration = 0.3F;
constexpr float kPopStagger = 0.15F;

bool StartsFull() {
    return StarPanelSettings::instance->fullAtStart;
}

int HalvesIn(float stars) {
    // Rounds up to the next half: 1.2 stars become 3 halves. Negative amounts make the calling
    // loops run zero times.
    return std::min(CeilToInt(2 * stars), kAllHalves);
}

}  // namespace

void StarElement::Setup() const {
    emptyWhite->sprite = settings->imageStarEmpty;
    fullYellow->sprite = settings->imageStarFull;
}

void StarElement::Init() {
    Setup();
    isCompleted = false;
    SUtil::enableAll({emptyWhite->Owner(), fullYellow->Owner()});
    ForceFullYellowValue(0);
}

void StarElement::Show(float delay) const {
    SUtil::enableAll({Owner(), emptyWhite->Owner(), fullYellow->Owner()});
    ForceFullYellowValue(settings->fullAtStart ? 1 : 0);
    SUtil::SetAndDoScale(emptyWhite->Owner(), 0, 1, kPopDuration).Delay(delay);
}

void StarElement::SetValue(int count) {
    if (isCompleted) return;
    if (settings->fullAtStart) {
        // Here the star is never marked completed, so it can go from half to empty. Other counts
        // leave the fill alone.
        if (count == 0 || count == 1) ForceFullYellowValue(static_cast<float>(count) / 2);
        return;
    }
    // Add1HalfStar passes only 1 or 2, so this means a full star. From then on the check at the
    // top keeps it from popping again.
    isCompleted = count != 1;
    ForceFullYellowValue(isCompleted ? 1 : 0.5F);
    AnimFullYellow();
}

void StarElement::AnimFullYellow() const {
    fullYellow->Owner().SetActive(true);
    SUtil::SetAndDoScale(fullYellow->Owner(), 0, 1, kPopDuration);
}

void StarElement::AnimOutFullYellow() const {
    SceneObject& star = fullYellow->Owner();
    Tween::Kill(star);
    Tween::Scale(star, 0, kPopDuration).OnComplete(Bind(star, &SceneObject::SetActive, false));
}

void StarElement::ForceFullYellowValue(float fill) const {
    fullYellow->SetFillAmount(fill);
}

void StarsPanel::OnCreated() {
    _canvas->SetEnabled(false);
    canvasGroup->alpha = 0;
}

void StarsPanel::Init() {
    for (const auto& star : starElements) star->Init();
    count = StartsFull() ? kAllHalves : 0;
}

void StarsPanel::Show() const {
    // Must come before the scale is set, since SetShown kills a running Hide and resets the scale
    // to 1.
    SetShown(true);
    Owner().SetLocalScale(StarPanelSettings::instance->scale->value);
    for (int index = 0; index < Count(starElements); ++index) {
        starElements[index]->Show(static_cast<float>(index) * kPopStagger);
    }
}

void StarsPanel::Hide() {
    Tween::Kill(Owner());
    // The canvas stays enabled until the panel has narrowed to nothing.
    Tween::Scale(Owner(), Axis::X, 0, 1).OnComplete(Bind(this, &StarsPanel::SetShown, false));
}

void StarsPanel::DO_ADD_STARS_EVENT(float stars) {
    Tween::Kill(Owner());
    AddStars(stars);
}

void StarsPanel::DO_FORCE_STAR_VALUE_EVENT(float stars) {
    count = 0;
    DO_ADD_STARS_EVENT(stars);
}

void StarsPanel::AddStars(float stars) {
    for (int half = 0; half < HalvesIn(stars); ++half) Add1HalfStar();
}

void StarsPanel::RemoveStars(float stars) {
    for (int half = 0; half < HalvesIn(stars); ++half) Remove1HalfStar();
}

void StarsPanel::Add1HalfStar() {
    if (StartsFull() || count >= kAllHalves) return;
    ++count;
    // A count of 3 gives the first star 2 halves and the second 1. Stars that are already full
    // ignore the call.
    for (int index = 0; 2 * index < count; ++index) starElements[index]->SetValue(std::min(count - 2 * index, 2));
    if (count == kAllHalves) starsFullEvent->Raise();
}

void StarsPanel::Remove1HalfStar() {
    if (!StartsFull() || count <= 0) return;
    --count;
    // Uses the lowered count: going from 6 to 5 leaves the third star half full, and from 5 to 4
    // empties it.
    starElements[count / 2]->SetValue(count % 2);
    if (count == 0) starsEmptyEvent->Raise();
}

void StarsPanel::SetShown(bool shown) const {
    Tween::Kill(Owner());
    canvasGroup->alpha = shown ? 1 : 0;
    _canvas->SetEnabled(shown);
    Owner().SetLocalScale(shown ? 1 : 0);
    for (const auto& star : starElements) star->Owner().SetActive(shown);
}

}  // namespace Zelmor
