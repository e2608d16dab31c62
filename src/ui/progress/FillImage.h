#pragma once

#include "engine/core/Color.h"
#include "ui/progress/UIProgression.h"

namespace Zelmor {

/// A bar that fills from this level's number to the next one's, and completes when it is full.
class FillBar : public UIProgression, public BarCaps {
public:
    Ref<Image> fillImage;
    Ref<Image> imageFillBorder;
    Ref<GlobalBool> forceFillImageProgressionToOneWhenSuccess;

    void StartStep() override;
    void Init(int currentLevel, int levelSteps) override;
    void Setup() override;

    using UIProgression::Increment;
    void Increment() override;
    void Increment(float pourcentToAdd) override;
    void ForceProgression(float currentProgression) override;
    void ForceProgression(int step) override { ForceProgression(static_cast<float>(step)); }
    void DecrementProgression(int amount) override { DecrementProgression(static_cast<float>(amount)); }
    void DecrementProgression(float amount) override { Increment(-amount); }
    void OnLevelCompleted(int level, bool success, int score) override;

private:
    virtual Color FillColor() const = 0;
    /// Whether the fill moves to each new value at a bar a second, or is put there.
    virtual bool IsTweened() const = 0;

    void AnimFillImage();
    void CheckIfCompleted();
    void SetColorSuccess() const;

    float _currentProgression = 0;
};

class FillImage : public FillBar {
public:
    void Setup() override;

private:
    Color FillColor() const override;
    bool IsTweened() const override;
};

/// The bar on which the racers' markers stand.
class FillImageRace : public FillBar {
private:
    Color FillColor() const override;
    bool IsTweened() const override;
};

}  // namespace Zelmor
