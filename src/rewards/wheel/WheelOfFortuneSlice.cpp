/*
 * Draws one slice of the wheel and answers which angles it covers. Init must come first: it fixes
 * the angles that the placing of icon and label depends on, then the pack's looks, then puts the
 * light out. During a spin the light is switched over and over, and afterwards a routine makes it
 * blink.
 */
#include "rewards/wheel/WheelOfFortuneSlice.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Time.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/utilities/SUtil.h"
#include "items/ItemManager.h"
#include "rewards/wheel/WheelOfFortune.h"

namespace Zelmor {
namespace {

constexpr Vector2 kSkinIconSize{150};

// A unit vector at that angle: 0 gives right, 90 gives up.
Vector3 Outward(float degrees) {
    return Euler({0, 0, degrees}) * kRight;
}

}  // namespace

void WheelOfFortuneSlice::Init(int packId, float pieAmount, int startingDegree, const WheelOfFortuneVisualData& visual,
                               int index) {
    rewardId = packId;
    MinAngle = static_cast<float>(startingDegree);
    // An eighth of the circle starting at 90 runs to 90 + 0.125 * 360 = 135.
    MaxAngle = MinAngle + pieAmount * 360;
    if (!visual.sliceColor.empty()) image->color = SUtil::Get(visual.sliceColor, index);
    InitTransform(pieAmount, visual);
    InitContent();
    SwitchOverlayState(false);
    ResetOverlay();
}

void WheelOfFortuneSlice::SwitchOverlayState(bool state) {
    imageOverlay->SetEnabled(state);
    // A spin calls this on each tick, so the tick is felt only when the light goes from off to on.
    if (std::exchange(OnFocus, state) != state && state) HapticHelper::LightImpact();
}

void WheelOfFortuneSlice::StartFadeInOut() {
    FadeInOutRoutine.Stop();
    FadeInOutRoutine = StartRoutine(FadeInOut());
}

void WheelOfFortuneSlice::InitTransform(float pieAmount, const WheelOfFortuneVisualData& visual) const {
    image->SetFillAmount(pieAmount);
    imageOverlay->SetFillAmount(pieAmount);
    Owner().SetLocalPosition(Outward(MedianAngle()) * visual.sliceOffset);
    Owner().SetLocalEulerAngles({0, 0, MinAngle});
    UpdateTransformPositionOnSlice(rewardIcon->Owner(), visual.sliceIconsOffset + offsetIcon);
    UpdateTransformPositionOnSlice(label->Owner(), visual.sliceTextsOffset);
}

void WheelOfFortuneSlice::InitContent() const {
    const Ref<Pack> pack = ItemManager::Instance->GetPack(rewardId);
    rewardIcon->sprite = pack ? pack->image : nullptr;
    rewardIcon->color = pack ? pack->color : kClear;
    if (!pack) {
        // Replaces the palette colour, which is why the contents are filled in after Init has set
        // it.
        image->color = kWhite;
        label->SetText("NA");
    } else if (pack->contents.size() != 1) {
        label->SetText(pack->packName);
    } else if (const int amount = pack->contents.front().amount; amount != 1) {
        label->SetText(std::to_string(amount));
    } else {
        label->SetText("");
        rewardIcon->Rectangle().SetSize(kSkinIconSize);
    }
}

void WheelOfFortuneSlice::UpdateTransformPositionOnSlice(SceneObject& object, float distance) const {
    // The slice itself is already turned by MinAngle, so its children need the angle within it.
    // For 90 to 135 that is 22.5, and the turn of -67.5 below makes their tops face outward.
    const float middle = MedianAngle() - MinAngle;
    object.SetLocalPosition(Outward(middle) * distance);
    object.SetLocalEulerAngles({0, 0, middle - 90});
}

void WheelOfFortuneSlice::ResetOverlay() const {
    FadeInOutRoutine.Stop();
    imageOverlay->color.a = opacityOverlay;
}

Routine WheelOfFortuneSlice::FadeInOut() const {
    while (true) {
        // Swings between 0 and 0.4, reaching the top about every 1.57 seconds.
        imageOverlay->color.a = 0.4F * static_cast<float>(std::abs(std::sin(2 * Time::Now())));
        co_await NextFrame();
    }
}

}  // namespace Zelmor
