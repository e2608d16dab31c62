#pragma once

#include <vector>

#include "framework/components/TXBehaviour.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class Image;
class Text;

class UIGridStepToBonusElement : public TXBehaviour {
public:
    Ref<Image> imageIconBonus;
    Ref<Text> textBonus;
    Ref<Image> outline;
    Ref<Image> inner;
    Ref<Image> iconCurrentPosition;
    Ref<Image> iconValidatedLevel;
};

/// Before a race, one dot for each level up to the next bonus level. It removes itself from a game without them.
class UiGridStepToBonus : public TXBehaviour {
public:
    Ref<SceneObject> containerBar;
    /// The levels of one round, the bonus level included.
    Ref<GlobalInt> totalSteps;
    /// Written here: this level's place in its round, 0 for the bonus level.
    Ref<GlobalInt> currentStep;
    Ref<Text> textLevel;
    /// Hidden while the row shows.
    Ref<Text> textScore;
    Ref<Text> textBonus;
    std::vector<Ref<UIGridStepToBonusElement>> list;

    void OnCreated() override;
    void StartStep() override;
    void Init(int /*currentLevel*/, int /*steps*/) const { Setup(); }
    void Setup() const;
    void OnGameManagerStarted() const;
    void OnGameHasStarted(bool isStarted) const;
    void OnLevelCompleted(int /*level*/, bool /*success*/, int /*score*/) {}

private:
    void SetupDot(int index, int step) const;
};

}  // namespace Zelmor
