#pragma once

#include "engine/tween/Tween.h"
#include "framework/components/TXBehaviour.h"
#include "framework/events/NamedEvents.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class Image;
class Text;

/// Base of the widgets that show how far a level has come. It keeps the level's and the score's labels, and opens the
/// bar for the race. Each widget moves by the calls that suit it, and ignores the others.
class UIProgression : public TXBehaviour {
public:
    Ref<GlobalSceneObject> uiProgressionBarRoundLeftGO;
    Ref<GlobalSceneObject> uiProgressionBarRoundRightGO;
    Ref<TXGameEvent> barTweenScaleInStart;
    Ref<TXGameEvent> barTweenScaleInEnd;
    Ref<TXGameEvent> barTweenScaleOutStart;
    Ref<TXGameEvent> barTweenScaleOutEnd;
    Ref<GlobalBool> displayTextScore;
    /// Where the score stands, for the points that float up from it.
    Ref<GlobalVector3> textScoreAnchoredPosition;
    Ref<GlobalVector3> textScorePosition;
    Ref<TXGameEvent> progressionCompletedEvent;
    Ref<SceneObject> containerBar;
    Ref<Text> textLevel;
    Ref<Text> textScore;

    /// "LEVEL 7", in the player's language.
    static std::string LevelTitle(int level);

    void OnCreated() override;
    void OnEnable() override { OnGameManagerStarted(); }

    virtual void Init(int currentLevel, int levelSteps);
    virtual void Setup();
    virtual void Increment() {}
    virtual void Increment(bool /*isPerfect*/) {}
    virtual void Increment(float /*pourcentToAdd*/) {}
    virtual void ForceProgression(float /*currentProgression*/) {}
    virtual void ForceProgression(int /*step*/) {}
    virtual void DecrementProgression(int /*amount*/) {}
    virtual void DecrementProgression(float /*amount*/) {}
    virtual void DOSetupForBonusLevel() {}

    virtual void OnGameManagerStarted();
    virtual void OnGameHasStarted(bool isStarted);
    virtual void OnLevelCompleted(int /*level*/, bool /*success*/, int /*score*/) {}

    virtual void ShowTextScore();
    virtual void HideTextScore();
    void WriteScore() const;
    void OnScoreUpdated();
    void DOOnStart();
    void On_TouchStart() const;

protected:
    /// From then on it takes no progress until the next `Init`.
    bool completed = false;
    int currentStep = 0;
    int steps = 0;

private:
    void PublishScorePosition() const;
    void FadeScore(float alpha) const;
    void OpenBar() const;
    void CloseBar() const;

    Tween scorePulse;
};

/// The round ends of a bar, with this level's number and the next one's.
struct BarCaps {
    Ref<Image> imageRoundLeft;
    Ref<Image> imageRoundLeftBorder;
    Ref<Image> imageRoundRight;
    Ref<Image> imageRoundRightBorder;
    Ref<Text> textCurrentLevel;
    Ref<Text> textNextLevel;

    void WriteLevels(int currentLevel) const;
};

}  // namespace Zelmor
