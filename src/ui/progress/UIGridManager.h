#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "ui/progress/UIProgression.h"

namespace Zelmor {

class Canvas;

/// One cell of the grid.
class GridProgressionElement : public TXBehaviour {
public:
    enum class STATE { DEFAULT, ACTIVATED };

    STATE state = STATE::DEFAULT;
    Ref<Image> imageLineBackground;
    Ref<SceneObject> unlockedGO;
    Ref<Image> imageBorderUNLOCKED;
    Ref<Image> imageFillUNLOCKED;
    Ref<Image> imageStar;
    Ref<SceneObject> lockedGO;
    Ref<SceneObject> reflectGO;
    Ref<Image> imageFillLOCKED;
    Ref<Canvas> myCanvas;

    void Setup() const;
    void SetActivated() { SetState(STATE::ACTIVATED); }
    void SetDefault();
    void ActivateStar(bool activate) const;

private:
    void SetState(STATE newState);
};

/// A row of cells, one for each step of the level. It completes when the last is unlocked.
class UIGridManager : public UIProgression, public BarCaps {
public:
    std::vector<Ref<GridProgressionElement>> gridProgressionElements;
    /// Carries whether the step was perfect.
    Ref<TXGameEventBool> OnGridProgressionStepCompleted;
    Ref<Image> imageLineBackground;

    void Init(int currentLevel, int levelSteps) override;
    void Setup() override;
    void OnGameHasStarted(bool isStarted) override;
    void OnLevelCompleted(int level, bool success, int score) override;

    using UIProgression::ForceProgression;
    using UIProgression::Increment;
    void Increment() override { Increment(false); }
    /// A perfect step puts a star on its cell.
    void Increment(bool isPerfect) override;
    void ForceProgression(int step) override;
    void DecrementProgression(int amount) override;
    void DecrementProgression(float amount) override { DecrementProgression(ToInt(amount)); }

    void SetColorRoundLeft(Color color) const;
    void SetColorRoundRight(Color color) const;
    void SetCompleted();

private:
    void MoveTo(int step, bool isPerfect);
    void Unlock(int index, bool isPerfect) const;
    void SendAnalytics() const;

    std::vector<Ref<GridProgressionElement>> list;  // this level's cells
};

}  // namespace Zelmor
