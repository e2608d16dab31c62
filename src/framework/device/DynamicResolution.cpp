/*
 * Fits the world's drawn size to the measured frame rate. `StartOnOldDevice` takes the present
 * size as the ceiling and a share of it as the floor, then opens the first level; each level start
 * refreshes the settings, restarts the meter and schedules an evaluation. `ONUpdate` feeds the
 * meter, and an evaluation picks a size from it and schedules the next, until no more changes are
 * allowed. `currentSize` is the choice, which may run ahead of what `resize` has applied.
 */
#include "framework/device/DynamicResolution.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "framework/device/OldDeviceDetection.h"

namespace Zelmor {
namespace {

constexpr float kMinimalShare = 0.49F;
constexpr float kFirstStepDown = 0.82F;
constexpr float kLaterStepDown = 0.92F;
constexpr float kStepUp = 1.1F;
constexpr float kSecondsBetweenEvaluations = 2;

Size Scaled(Size size, float factor) {
    const Vector2 exact = Vector2(size) * factor;
    return {ToInt(exact.x), ToInt(exact.y)};
}

/// The world may already be drawn below the screen's size, and every step is taken from there.
Size DrawnSize() {
    return Scaled(Screen::PixelSize(), RenderSettings::Get().resolutionScale);
}

}  // namespace

Routine DynamicResolution::StartOnOldDevice() {
    co_await WaitForSettledFlags();
    if (!isOldDevice || !isOldDevice->value) co_return;
    if (DisableResolutionChangesAndEvaluation.value) {
        Owner().SetActive(false);
        co_return;
    }
    isScaling = true;
    RESIZED->value = false;
    nativeSize = currentSize = DrawnSize();
    minimalSize = Scaled(nativeSize, kMinimalShare);
    OnGameManagerStarted();
}

void DynamicResolution::ONUpdate(bool gameStarted) {
    if (isScaling && gameStarted) meter.Sample();
}

void DynamicResolution::OnGameManagerStarted() {
    if (!isScaling) return;
    RefreshSettings();
    meter.StartLevel();
    if (!RESIZED->value) {
        if (StartingRatioOverride.value != 1) {
            currentSize = Scaled(currentSize, StartingRatioOverride.value);
            resize(currentSize);
        }
    } else if (OnlyOnSceneChange.value) {
        // A size chosen during an earlier level takes effect here. The average was measured at the
        // size used until now, so it must not judge the new one.
        resize(currentSize);
        meter.ForgetAverage();
    }
    ScheduleEvaluation();
}

void DynamicResolution::refreshResolution() {
    const Size size = SizeFor(BasedOnSceneAvg.value ? meter.AverageFps() : meter.CurrentFps());
    // The new size is stored and the old one compared in one step. An evaluation that keeps the
    // size spends nothing of the allowance, and an unlimited -1 fails the test below and stays as
    // it is.
    if (std::exchange(currentSize, size) != size) {
        if (!OnlyOnSceneChange.value) resize(size);
        if (InvokeRecursively.value > 0) --InvokeRecursively.value;
    }
    RESIZED->value = true;
    ScheduleEvaluation();
}

void DynamicResolution::resize(Size size) const {
    // Height alone gives the scale, since both axes are multiplied by the same factor. The bound
    // of 1 keeps a screen height of zero from being a divisor.
    RenderSettings::Get().resolutionScale =
        static_cast<float>(size.y) / static_cast<float>(std::max(Screen::Height(), 1));
    RESIZED->value = true;
}

void DynamicResolution::RefreshSettings() {
    for (auto* flag :
         {&DisableResolutionChangesAndEvaluation, &StaticResolution, &BasedOnSceneAvg, &OnlyOnSceneChange}) {
        flag->Refresh();
    }
    for (auto* number : {&InvokeRecursively, &InferiorFpsLimit, &SuperiorFpsLimit}) number->Refresh();
    StartingRatioOverride.Refresh();
}

void DynamicResolution::ScheduleEvaluation() {
    evaluation.Stop();
    const bool mayChange = InvokeRecursively.value == kUnlimited || InvokeRecursively.value > 0;
    if (mayChange && !StaticResolution.value) evaluation = StartTask(EvaluateLater());
}

Routine DynamicResolution::EvaluateLater() {
    co_await Seconds(kSecondsBetweenEvaluations);
    refreshResolution();
}

// With the default limits and a native height of 1920, 25 fps lowers the height to 1574 as a first
// step, and from there to 1448 as a later one. At 50 fps, 1574 would rise to 1731 instead. Rates
// from 29 to 48 keep the size, which stops it from swinging back and forth, and so does 0, when
// nothing has been measured yet.
Size DynamicResolution::SizeFor(int fps) const {
    if (fps >= 1 && fps < InferiorFpsLimit.value && currentSize.y > minimalSize.y) {
        return glm::max(Scaled(currentSize, RESIZED->value ? kLaterStepDown : kFirstStepDown), minimalSize);
    }
    if (RESIZED->value && fps >= SuperiorFpsLimit.value) return glm::min(Scaled(currentSize, kStepUp), nativeSize);
    return currentSize;
}

}  // namespace Zelmor
