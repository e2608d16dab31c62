#pragma once

#include "engine/scene/Component.h"
#include "framework/device/FrameRateMeter.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

/// On an old device, lowers the resolution of the world's view in steps while the frame rate is too low, and raises it
/// again when the rate recovers. On any other device it does nothing.
class DynamicResolution : public Component {
public:
    /// A value that an asset, if it has one, replaces at the start of every level.
    template <class T>
    struct Setting {
        T value{};
        Ref<IGlobalValue<T>> asset;

        void Refresh() {
            if (asset) value = asset->value;
        }
    };

    static constexpr int kUnlimited = -1;

    Ref<GlobalBool> isOldDevice;
    /// The first change is a larger step than the later ones.
    Ref<GlobalBool> RESIZED;

    Setting<bool> DisableResolutionChangesAndEvaluation;
    /// Applied once, before anything is measured.
    Setting<float> StartingRatioOverride{1};
    /// No evaluations.
    Setting<bool> StaticResolution;
    /// Judges by the level's average instead of the last half second.
    Setting<bool> BasedOnSceneAvg{true};
    /// How many more changes this level may see.
    Setting<int> InvokeRecursively{1};
    /// A new size waits for the next level.
    Setting<bool> OnlyOnSceneChange{true};
    Setting<int> InferiorFpsLimit{29};
    Setting<int> SuperiorFpsLimit{49};

    void StartStep() override { StartRoutine(StartOnOldDevice()); }
    void ONUpdate(bool gameStarted);
    void OnGameManagerStarted();

    /// One evaluation of the frame rate.
    void refreshResolution();
    void resize(Size size) const;
    /// The size chosen, which may still be waiting for the next level.
    Size CurrentSize() const { return currentSize; }

private:
    Routine StartOnOldDevice();
    void RefreshSettings();
    void ScheduleEvaluation();
    Routine EvaluateLater();
    Size SizeFor(int fps) const;

    bool isScaling = false;
    Size nativeSize;  // as drawn when the scaling began
    Size minimalSize;
    Size currentSize;
    FrameRateMeter meter;
    RoutineHandle evaluation;
};

}  // namespace Zelmor
